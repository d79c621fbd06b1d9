/*
 * Builds a root canvas with two badges, a dimming layer and a big text, then keeps them current
 * from four game service events. A countdown request starts a routine that counts down and then
 * calls the function that came with the request. Time and score events rewrite the badges, and the
 * first time report at or below zero dims the screen and puts the total into the countdown text.
 * OnDestroy unsubscribes through the stored pointer, so the service must outlive the overlay.
 */
#include "ui/game/RunHud.h"

#include "core/GameService.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quillet::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr int HUD_SORTING_ORDER = 50;
// Seconds for both the rise and the fade of a floater, so that they end together.
constexpr float FLOAT_TIME = 1.0f;

// Makes a plate with a label and returns the label's text for later updates. The position is
// measured from the anchor: at a width of 360, plates at -220 and 220 leave a gap of 80 between
// them.
Engine::Text* Badge(GameObject& parent, const char* name, Vec2 anchor, Vec2 position)
{
    GameObject* badge = GameObject::Create(name, parent);
    badge->transform().SetAnchorMin(anchor);
    badge->transform().SetAnchorMax(anchor);
    badge->transform().SetAnchoredPosition(position);
    badge->transform().SetSizeDelta({360.0f, 110.0f});
    auto* plate = badge->AddComponent<Engine::Image>();
    plate->SetRaycastTarget(false);
    if (Engine::SpritePtr sprite = Engine::Assets::Main().LoadSprite("Textures/UI/Panel")) {
        plate->SetSprite(std::move(sprite));
        plate->SetType(Engine::Image::Type::Sliced);
    } else {
        // Without the sprite, a flat light colour still sets off the dark label.
        plate->SetColor({1.0f, 0.97f, 0.9f, 1.0f});
    }
    GameObject* label = GameObject::Create("Label", *badge);
    // Anchors in opposite corners with a zero size delta stretch the label over the whole plate.
    label->transform().SetAnchorMin({0.0f, 0.0f});
    label->transform().SetAnchorMax({1.0f, 1.0f});
    label->transform().SetSizeDelta({0.0f, 0.0f});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(56);
    text->SetBold(true);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::FromBytes(0x3D, 0x2C, 0x4F));
    text->SetRaycastTarget(false);
    return text;
}

// Formats seconds as minutes and two-digit seconds: 65 gives 1 and a rest of "5", which is padded
// to "1:05". Negative input counts as zero, and minutes do not roll over into hours, so 3600 gives
// "60:00".
std::string Clock(std::int32_t seconds)
{
    seconds = std::max(seconds, 0);
    const std::string rest = std::to_string(seconds % 60);
    return std::to_string(seconds / 60) + ":" + (rest.size() < 2 ? "0" + rest : rest);
}

}

RunHud* RunHud::Create(Services::GameService& gameService)
{
    GameObject* root = GameObject::Create("RunHud");
    GameObject::DontDestroyOnLoad(*root);
    root->transform().SetAnchorMin({0.0f, 0.0f});
    root->transform().SetAnchorMax({1.0f, 1.0f});
    root->transform().SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(HUD_SORTING_ORDER);
    auto* hud = root->AddComponent<RunHud>();
    hud->_time = Badge(*root, "Time", {0.5f, 1.0f}, {-220.0f, -75.0f});
    hud->_points = Badge(*root, "Points", {0.5f, 1.0f}, {220.0f, -75.0f});
    hud->_time->SetText("Zeit " + Clock(0));
    hud->_points->SetText("Punkte 0");

    GameObject* dim = GameObject::Create("Dim", *root);
    dim->transform().SetAnchorMin({0.0f, 0.0f});
    dim->transform().SetAnchorMax({1.0f, 1.0f});
    dim->transform().SetSizeDelta({0.0f, 0.0f});
    auto* shade = dim->AddComponent<Engine::Image>();
    // Fully transparent until OnTimeChanged raises the alpha when time is up.
    shade->SetColor(Engine::Color::BLACK.WithAlpha(0.0f));
    // The layer covers the whole canvas, so it must not catch pointer input meant for what lies
    // below.
    shade->SetRaycastTarget(false);
    hud->_dim = shade;

    GameObject* countdown = GameObject::Create("Countdown", *root);
    countdown->transform().SetSizeDelta({1200.0f, 700.0f});
    auto* big = countdown->AddComponent<Engine::Text>();
    big->SetFontSize(300);
    big->SetBold(true);
    big->SetAlignment(Engine::TextAnchor::MiddleCenter);
    big->SetColor(Engine::Color::FromBytes(0xFF, 0xD1, 0x4A));
    big->SetRaycastTarget(false);
    big->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    hud->_countdown = big;
    // Subscribes last, once the texts and the layer that the handlers write to exist.
    hud->Listen(gameService);
    return hud;
}

void RunHud::Listen(Services::GameService& gameService)
{
    _gameService = &gameService;
    // Removing before each add keeps a single registration per handler if this runs again with the
    // same service; a doubled one would create two floaters per point change.
    gameService.ShowCountdownEvent.Remove(this, &RunHud::OnShowCountdown);
    gameService.ShowCountdownEvent.Add(this, &RunHud::OnShowCountdown);
    gameService.TimeChanged.Remove(this, &RunHud::OnTimeChanged);
    gameService.TimeChanged.Add(this, &RunHud::OnTimeChanged);
    gameService.ScoreChanged.Remove(this, &RunHud::OnScoreChanged);
    gameService.ScoreChanged.Add(this, &RunHud::OnScoreChanged);
    gameService.ScoreChangedAtPosition.Remove(this, &RunHud::OnScoreAtPosition);
    gameService.ScoreChangedAtPosition.Add(this, &RunHud::OnScoreAtPosition);
}

void RunHud::OnDestroy()
{
    if (!_gameService) return;
    _gameService->ShowCountdownEvent.Remove(this, &RunHud::OnShowCountdown);
    _gameService->TimeChanged.Remove(this, &RunHud::OnTimeChanged);
    _gameService->ScoreChanged.Remove(this, &RunHud::OnScoreChanged);
    _gameService->ScoreChangedAtPosition.Remove(this, &RunHud::OnScoreAtPosition);
}

void RunHud::OnShowCountdown(std::function<void()> done)
{
    // Both flags start over with each countdown, which lets the time-up step in OnTimeChanged run
    // again.
    _countdownDone = false;
    _timeUp = false;
    StartRoutine(Countdown(std::move(done)));
}

// Takes the callback by value, so the coroutine owns it across its waits.
Engine::Routine RunHud::Countdown(std::function<void()> done)
{
    for (int n = 3; n >= 1; --n) {
        if (_countdown) _countdown->SetText(std::to_string(n));
        if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(n > 1 ? "countdown" : "countdown_last");
        // Real time, so a stopped game clock does not hold up the count. Three steps of
        // COUNTDOWN_STEP put the callback about three seconds after the start.
        co_await Engine::WaitRealSeconds(COUNTDOWN_STEP);
    }
    if (_countdown) _countdown->SetText("");
    // Set before the callback, so code run by it already sees the countdown as done.
    _countdownDone = true;
    done();
}

void RunHud::OnTimeChanged(std::int32_t seconds)
{
    if (_time) _time->SetText("Zeit " + Clock(seconds));
    // Repeated reports of zero still rewrite the clock but stop here, so the closing text is
    // written once per countdown.
    if (seconds > 0 || _timeUp) return;
    _timeUp = true;
    if (_dim) _dim->SetColor(Engine::Color::BLACK.WithAlpha(0.5f));
    if (_countdown && _gameService) {
        _countdown->SetFontSize(150);
        const std::int32_t total = _gameService->TotalScore();
        // Only a total of exactly 1 takes the singular: 1 gives "1 Punkt", 0 and 5 give "0 Punkte"
        // and "5 Punkte".
        _countdown->SetText("Super!\n" + std::to_string(total) + (total == 1 ? " Punkt" : " Punkte"));
    }
}

void RunHud::OnScoreChanged(std::int32_t)
{
    // Reads the total from the service instead of adding up changes, so the badge cannot drift
    // from it.
    if (_gameService && _points) _points->SetText("Punkte " + std::to_string(_gameService->TotalScore()));
}

void RunHud::OnScoreAtPosition(std::int32_t change, Engine::Vec3 position)
{
    GameObject* floating = GameObject::Create("Points", gameObject());
    floating->transform().SetSizeDelta({240.0f, 120.0f});
    floating->transform().SetPosition(position);
    auto* text = floating->AddComponent<Engine::Text>();
    text->SetFontSize(80);
    text->SetBold(true);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // A gain needs its plus sign added, while a loss brings its own minus. Zero shows as "0" in
    // the loss colour.
    text->SetText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    text->SetColor(change > 0 ? Engine::Color::FromBytes(0xFF, 0xE0, 0x5C) : Engine::Color::FromBytes(0xFF, 0x6B, 0x6B));
    // Read after SetPosition, so the rise of 140 starts from where the points were earned,
    // expressed in anchored coordinates.
    const Vec2 start = floating->transform().anchoredPosition();
    // On real time: the game stops its clock at the end, and a floater must not hang over the result.
    Engine::Tweens::MoveAnchored(floating->transform(), {start.x, start.y + 140.0f}, FLOAT_TIME).SetUnscaled();
    // The floater is destroyed only when the fade ends, as both tweens work on it until then.
    Engine::Tweens::Fade(*text, 0.0f, FLOAT_TIME).SetUnscaled().OnComplete([floating] {
        Engine::Object::Destroy(floating);
    });
}

}
