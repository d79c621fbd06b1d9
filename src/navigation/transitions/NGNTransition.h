#pragma once

#include "engine/tween/Sequence.h"
#include "navigation/NavigationDirection.h"
#include "navigation/ParameterValue.h"
#include "navigation/transitions/NGNComponentCreator.h"

#include <vector>

namespace Brambly::Library::Navigation {

class NGNPanel;

// A show and hide animation composed of tween pieces that run in parallel and extension actions bound
// to the moments before and after. One transition may serve many panels at once; each show or hide
// builds its own sequence (on game time) and hands it to the panel.
class NGNTransition {
public:
    NGNTransition(const std::vector<TweenParameters>& tweens, const std::vector<ExtensionParameters>& extensions);

    // ShowStarted and the BeforeShow actions, activation, then the pieces' show tweens; on completion
    // ShowCompleted and the AfterShow actions. Returns the sequence (empty if the panel died on the way).
    Engine::Sequence Show(NGNPanel& panel, bool animate, NavigationDirection direction);
    // As Show with the hide events, the BeforeHide / AfterHide actions and no activation.
    Engine::Sequence Hide(NGNPanel& panel, bool animate, NavigationDirection direction);
    // Stops the last show and hide sequences without completing them.
    void KillTweens();

    // The transition held by a bag entry ("customShow", "customHide"), or none for any other value.
    static std::shared_ptr<NGNTransition> FromParameter(const ParameterValue& value);

    const Engine::Sequence& ShowSequence() const { return _showSequence; }
    const Engine::Sequence& HideSequence() const { return _hideSequence; }
    const TransitionTweens& Tweens() const { return _tweens; }

private:
    using Actions = std::vector<std::shared_ptr<INGNTransitionExtension>>;

    Actions ActionsFor(ExtensionTrigger trigger) const;
    // Runs the actions in order; false when the panel did not survive them.
    static bool Run(const Actions& actions, NGNPanel& panel);
    Engine::Sequence Build(NGNPanel& panel, bool animate, NavigationDirection direction, bool show) const;

    TransitionTweens _tweens;
    TransitionExtensions _extensions;
    Engine::Sequence _showSequence;
    Engine::Sequence _hideSequence;
};

}
