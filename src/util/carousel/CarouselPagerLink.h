#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brambly::OldScripts {

class Pager;
class ScrollRectGridLoopable;

// Keeps a pager in step with its carousel: one dot per cell, the dot of the card in the middle lit, and
// a tapped dot snaps the carousel to its card.
class CarouselPagerLink final : public Engine::Component {
public:
    void Link(ScrollRectGridLoopable& carousel, Pager& pager);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnCurrentElementChanged(int index);
    void OnPagerIconClicked(int page);
    void Unlink();

    Engine::Ref<ScrollRectGridLoopable> _carousel;
    Engine::Ref<Pager> _pager;
};

}  // namespace Brambly::OldScripts
