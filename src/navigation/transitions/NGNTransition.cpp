/*
 * Turns configured tween pieces and extension actions into a sequence for one show or hide. Show
 * and Hide raise the started event, run the "before" actions and leave the rest to Build, whose
 * completion callback raises the completed event and runs the "after" actions. Event handlers,
 * actions and activation can destroy the panel, so a Ref to it is tested after them.
 */
#include "navigation/transitions/NGNTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "navigation/transitions/NGNPanel.h"

namespace Brambly::Library::Navigation {

NGNTransition::NGNTransition(const std::vector<TweenParameters>& tweens,
                             const std::vector<ExtensionParameters>& extensions)
    : _tweens(NGNComponentCreator::CreateTweeningObjects(tweens)),
      _extensions(NGNComponentCreator::CreateExtensionObjects(extensions)) {}

Engine::Sequence NGNTransition::Show(NGNPanel& panel, bool animate, NavigationDirection direction) {
    const Engine::Ref<NGNPanel> self(panel);
    panel.RaiseShowStarted();
    // The Ref is tested first, so Run never receives a panel that a ShowStarted handler destroyed.
    if (!self || !Run(ActionsFor(ExtensionTrigger::BeforeShow), panel)) return {};
    panel.gameObject().SetActive(true);
    // Activation can run component code that destroys the panel, and Build needs it alive.
    if (!self) return {};
    _showSequence = Build(panel, animate, direction, true);
    return _showSequence;
}

Engine::Sequence NGNTransition::Hide(NGNPanel& panel, bool animate, NavigationDirection direction) {
    const Engine::Ref<NGNPanel> self(panel);
    panel.RaiseHideStarted();
    if (!self || !Run(ActionsFor(ExtensionTrigger::BeforeHide), panel)) return {};
    _hideSequence = Build(panel, animate, direction, false);
    return _hideSequence;
}

std::shared_ptr<NGNTransition> NGNTransition::FromParameter(const ParameterValue& value) {
    if (value.IsNull()) return nullptr;
    try {
        return value.As<std::shared_ptr<NGNTransition>>();
    } catch (const ParameterConversionError&) {
        return nullptr;
    }
}

void NGNTransition::KillTweens() {
    _showSequence.Kill();
    _hideSequence.Kill();
}

NGNTransition::Actions NGNTransition::ActionsFor(ExtensionTrigger trigger) const {
    const auto found = _extensions.find(trigger);
    // A trigger without actions gives an empty list, for which Run simply returns true.
    return found != _extensions.end() ? found->second : Actions();
}

bool NGNTransition::Run(const Actions& actions, NGNPanel& panel) {
    const Engine::Ref<NGNPanel> self(panel);
    for (const auto& action : actions) {
        action->Act(panel);
        if (!self) return false;
    }
    return true;
}

Engine::Sequence NGNTransition::Build(NGNPanel& panel, bool animate, NavigationDirection direction, bool show) const {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(panel);
    for (const auto& piece : _tweens) {
        std::function<void()> finishing;
        const Engine::Tween tween = show ? piece->Show(panel, animate, direction, finishing)
                                         : piece->Hide(panel, animate, direction, finishing);
        // Inserting at 0 makes the pieces overlap, while a finishing callback is appended after
        // what the sequence holds so far. With pieces of 0.6 s and then 0.4 s, both callbacks wait
        // until 0.6 s.
        if (tween) sequence.Insert(0.0f, tween);
        if (finishing) sequence.AppendCallback(std::move(finishing));
    }
    // The actions are copied so the sequence does not depend on this transition outliving it.
    sequence.OnComplete([self = Engine::Ref<NGNPanel>(panel), show,
                         after = ActionsFor(show ? ExtensionTrigger::AfterShow : ExtensionTrigger::AfterHide)] {
        if (!self) return;
        if (show)
            self->RaiseShowCompleted();
        else
            self->RaiseHideCompleted();
        // Tested again because a completed handler may have destroyed the panel.
        if (self) Run(after, *self.Get());
    });
    return sequence;
}

}
