#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"
#include "navigation/IPanel.h"
#include "navigation/PanelsDefaultSettings.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Brambly::Library::Navigation {

// Base of the panel family. Each show or hide kills the panel's running tweens, raises its start event and
// lets the kind animate over the duration in use (0 without animation). Panel tweens and the waits of the
// kinds run on real time, so menus shown while the game is paused complete; and the waits are no routines,
// so they also end on a panel under an inactive parent.
class Panel : public Engine::Component, public IPanel {
public:
    static constexpr float BUILT_IN_TWEEN_TIME = 0.4f;

    Engine::Event<>& ShowStarted() override { return _showStarted; }
    Engine::Event<>& ShowCompleted() override { return _showCompleted; }
    Engine::Event<>& HideStarted() override { return _hideStarted; }
    Engine::Event<>& HideCompleted() override { return _hideCompleted; }
    bool IsOpen() const override { return _isOpen; }

    void Show(bool animate, NavigationDirection direction) override;
    void Hide(bool animate, NavigationDirection direction) override;
    void Show() { Show(true, NavigationDirection::Forward); }
    void Hide() { Hide(true, NavigationDirection::Forward); }
    void Toggle(bool animate);

    // The opacity group's interactable flag; true for a panel without one.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    bool OverrideTweenTime() const { return _overrideTweenTime; }
    void SetOverrideTweenTime(bool overrideTweenTime);
    float TweenTimeOverride() const { return _tweenTimeOverride; }
    void SetTweenTimeOverride(float seconds);
    float TweenTimeInUse() const { return _tweenTimeInUse; }

    // The built-in 0.4 s, or the asset's value; the asset is looked up on the first read only.
    static float TweenTimeDefault();
    static const std::optional<PanelsDefaultSettings>& DefaultSettings();
    // Makes the next read look the asset up again (after the packed assets moved).
    static void ForgetDefaultSettings();

    // State taken, without animation, the first time the object becomes active before any show or hide.
    bool isOpenOnStart = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void KillTweens() = 0;
    // `duration` is the animation length in seconds, 0 for none.
    virtual void DoShow(float duration, NavigationDirection direction) = 0;
    virtual void DoHide(float duration, NavigationDirection direction) = 0;

    Engine::CanvasGroup* OpacityGroup() const;
    void SetActive(bool active);
    // Fades the opacity group to `alpha` on real time; at once (calling `done` before returning) for 0 s.
    Engine::Tween FadeTo(float alpha, float duration, std::function<void()> done);
    // An anchored move on real time; at once for 0 s.
    Engine::Tween MoveAnchoredTo(Engine::Vec2 position, float duration, std::function<void()> done);
    void RaiseShowCompleted() { _showCompleted.Invoke(); }
    void RaiseHideCompleted() { _hideCompleted.Invoke(); }
    // The end of an animated hide: deactivates the object if asked to, then raises HideCompleted.
    void FinishHide(bool deactivate);
    // Completes every tween of the list; the list is emptied first, so callbacks see an empty one.
    static void CompleteAll(std::vector<Engine::Tween>& tweens);
    // Deactivates the object at the end of the frame, after `delay` seconds of real time (at once when it is
    // inactive in the hierarchy by then); replaces a deactivation still pending.
    void DeactivateAtEndOfFrame(float delay);
    void CancelDeactivation();
    // Runs `then` after `seconds` of real time, active or not; never once the panel is destroyed.
    Engine::Tween After(double seconds, std::function<void()> then);

private:
    // Show and Hide: the same steps towards the open or the closed state.
    void Switch(bool open, bool animate, NavigationDirection direction);
    Engine::Routine DeactivateAtEndOfThisFrame();
    void RecomputeTweenTime();

    mutable Engine::Ref<Engine::CanvasGroup> _opacityGroup;
    bool _overrideTweenTime = false;
    float _tweenTimeOverride = BUILT_IN_TWEEN_TIME;
    float _tweenTimeInUse = BUILT_IN_TWEEN_TIME;
    Engine::Event<> _showStarted;
    Engine::Event<> _showCompleted;
    Engine::Event<> _hideStarted;
    Engine::Event<> _hideCompleted;
    Engine::Tween _deactivationDelay;
    Engine::RoutineHandle _pendingDeactivation;
    bool _initialized = false;
    bool _isOpen = true;
    std::uint64_t _switchCount = 0;
};

}
