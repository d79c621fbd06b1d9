#pragma once

#include "engine/core/Component.h"
#include "navigation/transitions/ExtensionParameters.h"
#include "navigation/transitions/TweenParameters.h"

#include <memory>
#include <vector>

namespace Brambly::Library::Navigation {

class NGNTransition;

// Gives one shared transition to every transition panel of the loaded scenes that does not insist on its
// own. Does so when it wakes; after changing its lists, call CreateNew and BroadcastTransition again.
class NGNTransitionSetter : public Engine::Component {
public:
    NGNTransitionSetter() = default;
    NGNTransitionSetter(std::vector<TweenParameters> tweens, std::vector<ExtensionParameters> extensions);

    void CreateNew();
    // Every transition panel loaded, active or not, without overrideTransition.
    void BroadcastTransition();
    const std::shared_ptr<NGNTransition>& Transition() const { return _transition; }

    std::vector<TweenParameters> tweens;
    std::vector<ExtensionParameters> extensions;

protected:
    void Awake() override;

private:
    std::shared_ptr<NGNTransition> _transition;
};

}
