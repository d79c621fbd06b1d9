/*
 * Runs the steps common to showing and hiding a panel and gives the derived kinds their tweens,
 * waits and delayed deactivation. Show, Hide and Toggle all lead to Switch, which raises the start
 * event and passes the duration to DoShow or DoHide; raising the completion event is left to the
 * kinds. The duration is the panel's own override or a default shared by the panels and read from
 * the settings asset on first use.
 */
#include "navigation/Panel.h"

#include "engine/assets/AssetJson.h"
#include "engine/assets/JsonRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>

namespace Brambly::Library::Navigation {

ENGINE_JSON_RECORD(PanelsDefaultSettings, TweenTimeDefault)

namespace {

// The duration is kept apart from the settings, so a missing asset or an unusable value leaves the
// built-in one in force.
struct DefaultsState {
    bool settingsLoaded = false;
    std::optional<PanelsDefaultSettings> settings;
    float tweenTimeDefault = Panel::BUILT_IN_TWEEN_TIME;
};

DefaultsState& Defaults() {
    static DefaultsState state;
    return state;
}

}

float Panel::TweenTimeDefault() {
    // Called for its side effect: the first call may replace the duration returned below.
    DefaultSettings();
    return Defaults().tweenTimeDefault;
}

const std::optional<PanelsDefaultSettings>& Panel::DefaultSettings() {
    DefaultsState& state = Defaults();
    if (!state.settingsLoaded) {
        // Set before loading, so a missing asset is remembered too and not looked up on every
        // call.
        state.settingsLoaded = true;
        state.settings = Engine::Assets::Main().LoadJson<PanelsDefaultSettings>(PanelsDefaultSettings::ASSET_PATH);
        if (state.settings) {
            const float value = state.settings->TweenTimeDefault;
            // Zero passes and means no animation; negative, infinite and NaN values are refused,
            // though the returned settings still contain them.
            if (std::isfinite(value) && value >= 0.0f)
                state.tweenTimeDefault = value;
            else
                Engine::Log::Warning("PanelsDefaultSettings: TweenTimeDefault {0} is no duration; 0.4 s is used",
                                     value);
        }
    }
    return state.settings;
}

// Panels keep the duration they hold until their next show, hide or override change recomputes it.
void Panel::ForgetDefaultSettings() { Defaults() = DefaultsState(); }

void Panel::Show(bool animate, NavigationDirection direction) { Switch(true, animate, direction); }

void Panel::Hide(bool animate, NavigationDirection direction) { Switch(false, animate, direction); }

void Panel::Switch(bool open, bool animate, NavigationDirection direction) {
    // Set before DoShow can activate the object, as OnEnable would otherwise apply isOpenOnStart
    // on top of this switch.
    _initialized = true;
    RecomputeTweenTime();
    if (auto* group = OpacityGroup()) group->SetInteractable(open);
    KillTweens();
    const Engine::Ref<Panel> self(this);
    (open ? _showStarted : _hideStarted).Invoke();
    // A listener of the start event may have destroyed the panel, and then no member may be
    // touched.
    if (!self) return;
    const float duration = animate ? _tweenTimeInUse : 0.0f;
    // A show or hide requested by a completion raised inside DoShow/DoHide is the newer one; it keeps its state.
    const std::uint64_t switchNumber = ++_switchCount;
    if (open)
        DoShow(duration, direction);
    else
        DoHide(duration, direction);
    // If this show is number 5 and a completion listener hides the panel, the count is 6 on
    // return, so the closed state set by the hide stays.
    if (self && _switchCount == switchNumber) _isOpen = open;
}

void Panel::Toggle(bool animate) {
    // The state changes only after DoShow or DoHide returns, so a start event listener still reads
    // the previous one.
    if (_isOpen)
        Hide(animate, NavigationDirection::Forward);
    else
        Show(animate, NavigationDirection::Forward);
}

bool Panel::IsInteractable() const {
    const auto* group = OpacityGroup();
    return group == nullptr || group->interactable();
}

void Panel::SetInteractable(bool interactable) {
    if (auto* group = OpacityGroup()) group->SetInteractable(interactable);
}

void Panel::SetOverrideTweenTime(bool overrideTweenTime) {
    _overrideTweenTime = overrideTweenTime;
    RecomputeTweenTime();
}

void Panel::SetTweenTimeOverride(float seconds) {
    _tweenTimeOverride = seconds;
    RecomputeTweenTime();
}

void Panel::Awake() {
    OpacityGroup();
    RecomputeTweenTime();
}

void Panel::OnEnable() {
    if (_initialized) return;
    if (isOpenOnStart)
        Show(false, NavigationDirection::Forward);
    else
        Hide(false, NavigationDirection::Forward);
}

Engine::CanvasGroup* Panel::OpacityGroup() const {
    // Looked up lazily as well: a panel can be shown before its object was ever active.
    if (!_opacityGroup) _opacityGroup = GetComponent<Engine::CanvasGroup>();
    return _opacityGroup.Get();
}

void Panel::SetActive(bool active) { gameObject().SetActive(active); }

Engine::Tween Panel::FadeTo(float alpha, float duration, std::function<void()> done) {
    Engine::CanvasGroup* group = OpacityGroup();
    if (group == nullptr) {
        Engine::Log::Warning("{0}: a fading panel needs a canvas group", gameObject().name());
        // Called even without a group, so a hide that finishes in this callback still completes.
        if (done) done();
        return {};
    }
    if (duration <= 0.0f) {
        group->SetAlpha(alpha);
        if (done) done();
        return {};
    }
    Engine::Tween tween = Engine::Tweens::Fade(*group, alpha, duration).SetUnscaled();
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

Engine::Tween Panel::MoveAnchoredTo(Engine::Vec2 position, float duration, std::function<void()> done) {
    if (duration <= 0.0f) {
        transform().SetAnchoredPosition(position);
        if (done) done();
        return {};
    }
    Engine::Tween tween = Engine::Tweens::MoveAnchored(transform(), position, duration).SetUnscaled();
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

void Panel::FinishHide(bool deactivate) {
    // Deactivating first lets a listener of the event show the panel again without that being
    // undone.
    if (deactivate) SetActive(false);
    RaiseHideCompleted();
}

void Panel::CompleteAll(std::vector<Engine::Tween>& tweens) {
    std::vector<Engine::Tween> running = std::move(tweens);
    // A moved-from vector is not guaranteed to be empty. Looping over the local list also stays
    // valid when a callback adds tweens to the original.
    tweens.clear();
    for (const Engine::Tween& tween : running) tween.Complete();
}

void Panel::DeactivateAtEndOfFrame(float delay) {
    CancelDeactivation();
    if (delay > 0.0f) {
        _deactivationDelay = After(delay, [this] {
            // Dropped before the second call, whose CancelDeactivation would otherwise kill the
            // tween that is running this callback.
            _deactivationDelay = {};
            DeactivateAtEndOfFrame(0.0f);
        });
        return;
    }
    // A routine needs an active object, so an inactive one is switched off directly.
    if (gameObject().activeInHierarchy())
        _pendingDeactivation = StartRoutine(DeactivateAtEndOfThisFrame());
    else
        SetActive(false);
}

void Panel::CancelDeactivation() {
    _deactivationDelay.Kill();
    _deactivationDelay = {};
    if (_pendingDeactivation) StopRoutine(_pendingDeactivation);
    _pendingDeactivation = {};
}

void Panel::OnDisable() {
    // The engine stops the routine with the object; the deactivation it was waiting for happens now.
    if (!_pendingDeactivation) return;
    _pendingDeactivation = {};
    // When only a parent was switched off, the panel's own flag still has to be cleared, or it
    // would reappear with that parent.
    SetActive(false);
}

Engine::Routine Panel::DeactivateAtEndOfThisFrame() {
    co_await Engine::EndOfFrame();
    // Cleared first, because OnDisable would otherwise take the deactivation as still pending and
    // repeat it.
    _pendingDeactivation = {};
    SetActive(false);
}

Engine::Tween Panel::After(double seconds, std::function<void()> then) {
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    // The target ties the wait to the panel's lifetime, which matters because callbacks such as
    // the one in DeactivateAtEndOfFrame capture this.
    wait.AppendInterval(static_cast<float>(seconds)).AppendCallback(std::move(then)).SetUnscaled().SetTarget(*this);
    return wait;
}

void Panel::RecomputeTweenTime() { _tweenTimeInUse = _overrideTweenTime ? _tweenTimeOverride : TweenTimeDefault(); }

}
