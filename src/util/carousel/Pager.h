#pragma once

#include "engine/assets/Fwd.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Image;
}

namespace Brambly::OldScripts {

class Pager;

// One dot of the pager; a tap on it asks the pager for its page.
class PagerIcon final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Image> selector;

    void Bind(Pager& pager, int page);
    int page() const { return _page; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    Engine::Ref<Pager> _pager;
    int _page = -1;
};

// The row of page dots under a carousel. Icons are children made from `iconTemplate` (whose root
// carries a PagerIcon); surplus ones are switched off, not destroyed, so a shrinking row reuses them.
class Pager final : public Engine::Component {
public:
    Engine::PrefabPtr iconTemplate;
    Engine::Color idleColor = Engine::Color::WHITE;
    Engine::Color selectedColor = Engine::Color::WHITE;
    Engine::SpritePtr idleSprite;
    Engine::SpritePtr selectedSprite;
    int startPageCount = 0;

    // With the page index of the tapped icon.
    Engine::Event<int> ClickPagerIcon;

    void SetPageCount(int count);
    // An index outside 0 .. count-1 is ignored.
    void SetPage(int index);
    int GetPageCount() const { return _pageCount; }
    int GetCurrentPage() const { return _currentPage; }

protected:
    void Start() override;

private:
    friend class PagerIcon;
    PagerIcon* Icon(int index) const;
    void Paint(int index, bool selected);

    int _pageCount = 0;
    int _currentPage = -1;
};

}  // namespace Brambly::OldScripts
