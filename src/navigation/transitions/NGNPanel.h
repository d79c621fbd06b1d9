#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "navigation/IPanel.h"
#include "navigation/transitions/ExtensionParameters.h"
#include "navigation/transitions/TweenParameters.h"

#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Brambly::Library::Navigation {

class NGNTransition;

// A panel whose show and hide are composed by a transition: its own (built from its lists, or handed
// over by a transition setter) or one passed for a single show or hide. Closing takes effect at once;
// opening only once the show sequence has completed.
class NGNPanel : public Engine::Component, public IPanel {
public:
    static constexpr const char* MISSING_TRANSITION =
        "Panel has no transition object assigned to it. If your panel is supposed to receive its Transition from "
        "a TransitionSetter class, please check whether the \"Override Transition\" property of your panel is set "
        "to false. ";

    Engine::Event<>& ShowStarted() override { return _showStarted; }
    Engine::Event<>& ShowCompleted() override { return _showCompleted; }
    Engine::Event<>& HideStarted() override { return _hideStarted; }
    Engine::Event<>& HideCompleted() override { return _hideCompleted; }
    bool IsOpen() const override { return _isOpen; }

    // With the own transition: animated forward, or as given.
    void Show() { Show(true, NavigationDirection::Forward); }
    void Show(bool animate, NavigationDirection direction) override;
    void Show(const std::shared_ptr<NGNTransition>& transition, bool animate, NavigationDirection direction);
    // With the own transition: animated back, or as given.
    void Hide() { Hide(true, NavigationDirection::Back); }
    void Hide(bool animate, NavigationDirection direction) override;
    void Hide(const std::shared_ptr<NGNTransition>& transition, bool animate, NavigationDirection direction);

    // Replaces the own transition unless overrideTransition keeps the panel's own.
    void SetTransition(std::shared_ptr<NGNTransition> transition);
    const std::shared_ptr<NGNTransition>& OwnTransition() const { return _ownTransition; }
    // The transition of the show or hide in progress (or last run).
    const std::shared_ptr<NGNTransition>& CurrentTransition() const { return _currentTransition; }

    Engine::CanvasGroup* OpacityGroup() const;

    std::vector<TweenParameters> tweens;
    std::vector<ExtensionParameters> extensions;
    bool isOpenOnStart = false;
    // Keeps the transition built from the own lists; transition setters pass this panel by.
    bool overrideTransition = false;
    bool disableInteractiblesOnHide = true;

protected:
    void Start() override;

private:
    friend class NGNTransition;

    // The start rule: builds the own transition and settles the state without animation. Runs once, when
    // the component starts or at the first show or hide before that, so an early show is not undone later.
    void Settle();
    void RaiseShowStarted() { _showStarted.Invoke(); }
    void RaiseShowCompleted();
    void RaiseHideStarted() { _hideStarted.Invoke(); }
    void RaiseHideCompleted() { _hideCompleted.Invoke(); }
    void SetInteractable(bool interactable);

    std::shared_ptr<NGNTransition> _currentTransition;
    std::shared_ptr<NGNTransition> _ownTransition;
    bool _isOpen = true;
    bool _showing = false;
    bool _settled = false;
    Engine::Sequence _running;
    mutable Engine::Ref<Engine::CanvasGroup> _opacityGroup;
    Engine::Event<> _showStarted;
    Engine::Event<> _showCompleted;
    Engine::Event<> _hideStarted;
    Engine::Event<> _hideCompleted;
};

}
