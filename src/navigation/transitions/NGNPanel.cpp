/*
 * Runs a panel's show and hide by handing them to a transition and keeping the returned sequence,
 * so the next show or hide can kill it. Each show or hide goes through Settle first, which applies
 * the start state once. The open flag drops as soon as a hide is accepted but rises only in
 * RaiseShowCompleted.
 */
#include "navigation/transitions/NGNPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/transitions/NGNTransition.h"

namespace Brambly::Library::Navigation {

void NGNPanel::Start() { Settle(); }

void NGNPanel::Settle() {
    if (_settled) return;
    // Set before the calls below, because Show and Hide call Settle again and would otherwise
    // recurse without end.
    _settled = true;
    if ((!_ownTransition || overrideTransition) && (!tweens.empty() || !extensions.empty()))
        _ownTransition = std::make_shared<NGNTransition>(tweens, extensions);
    // _isOpen starts out true, so this Show returns early without running the transition, while
    // the Hide passes its check and runs it.
    if (isOpenOnStart)
        Show(_ownTransition, false, NavigationDirection::Forward);
    else
        Hide(_ownTransition, false, NavigationDirection::Back);
}

void NGNPanel::Show(bool animate, NavigationDirection direction) {
    Settle();
    Show(_ownTransition, animate, direction);
}

void NGNPanel::Hide(bool animate, NavigationDirection direction) {
    Settle();
    Hide(_ownTransition, animate, direction);
}

void NGNPanel::Show(const std::shared_ptr<NGNTransition>& transition, bool animate, NavigationDirection direction) {
    Settle();
    isOpenOnStart = false;
    // A show still under way does not return here, since _isOpen is false until it completes: its
    // sequence is killed and the show starts over.
    if (_isOpen) return;
    if (!transition) {
        Engine::Log::Error(MISSING_TRANSITION);
        return;
    }
    _currentTransition = transition;
    // Only one show or hide of this panel runs at a time; a hide still running would end this show.
    _running.Kill();
    _showing = true;
    const Engine::Ref<NGNPanel> self(this);
    Engine::Sequence sequence = transition->Show(*this, animate, direction);
    if (self) _running = sequence;
}

void NGNPanel::Hide(const std::shared_ptr<NGNTransition>& transition, bool animate, NavigationDirection direction) {
    Settle();
    isOpenOnStart = false;
    // A show still under way counts as open here, or hiding during it would leave the panel shown.
    if (!_isOpen && !_showing) return;
    if (!transition) {
        Engine::Log::Error(MISSING_TRANSITION);
        return;
    }
    _isOpen = false;
    _showing = false;
    if (disableInteractiblesOnHide) SetInteractable(false);
    _currentTransition = transition;
    _running.Kill();
    // Lets the code below tell whether the panel outlived the transition call before it writes to
    // a member.
    const Engine::Ref<NGNPanel> self(this);
    Engine::Sequence sequence = transition->Hide(*this, animate, direction);
    if (self) _running = sequence;
}

void NGNPanel::SetTransition(std::shared_ptr<NGNTransition> transition) {
    if (!overrideTransition) _ownTransition = std::move(transition);
}

Engine::CanvasGroup* NGNPanel::OpacityGroup() const {
    // The search repeats on each call until a group is found, so one added later is picked up.
    if (!_opacityGroup) _opacityGroup = GetComponent<Engine::CanvasGroup>();
    return _opacityGroup.Get();
}

void NGNPanel::RaiseShowCompleted() {
    // Open before anyone hears of it, so every listener sees the finished state.
    _isOpen = true;
    _showing = false;
    if (disableInteractiblesOnHide) SetInteractable(true);
    _showCompleted.Invoke();
}

void NGNPanel::SetInteractable(bool interactable) {
    if (Engine::CanvasGroup* group = OpacityGroup()) group->SetInteractable(interactable);
}

}
