/*
 * Plays the reading game by itself in an endless routine: wait until a tap is possible, pause as
 * if thinking, choose an answer and click it. The controller supplies the game state and the
 * answers, and the finger carries out the click. A miss is a deliberate wrong choice made at
 * random.
 */
#include "games/speedreading/SpeedReadingAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/speedreading/SpeedReadingClickable.h"
#include "games/speedreading/SpeedReadngController.h"

#include <algorithm>
#include <vector>

namespace Quillet::Games::SpeedReading {

void SpeedReadingAutoPlayer::Start() {
    _game = GetComponent<SpeedReadngController>();
    if (!_game) _game = Engine::Object::FindObjectOfType<SpeedReadngController>();
    StartRoutine(Play());
}

bool SpeedReadingAutoPlayer::ReadyToTap() const {
    if (!_game || !_game->isStarted || _game->isPaused || !_game->AcceptsTap()) return false;
    const auto& answers = _game->Answers();
    // The empty check is needed because all_of is true for an empty list.
    return !answers.empty() &&
           std::ranges::all_of(answers, [](const SpeedReadingClickable* a) { return a->IsSettled(); });
}

Engine::Routine SpeedReadingAutoPlayer::Play() {
    while (true) {
        co_await Engine::WaitUntil([this] { return ReadyToTap(); });
        co_await Engine::WaitSeconds(Engine::Random::Range(thinkMin, thinkMax));
        // The game may have been paused or the answers changed during the thinking time, so the
        // state is checked again.
        if (!ReadyToTap()) continue;
        std::vector<SpeedReadingClickable*> wrong;
        SpeedReadingClickable* right = nullptr;
        for (SpeedReadingClickable* answer : _game->Answers()) {
            if (answer->IsCorrectAnswer())
                right = answer;
            else
                wrong.push_back(answer);
        }
        // Without a wrong answer to pick, no miss is possible.
        const bool miss = !wrong.empty() && Engine::Random::value() < missChance;
        SpeedReadingClickable* chosen =
            miss ? wrong[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(wrong.size())))] : right;
        if (!chosen || !chosen->_body) continue;
        const Engine::Rect r = chosen->_body->rect();
        // The offset is a share of the answer's size: 0.2 on a width of 300 lands up to 60 units
        // either side of the centre.
        const Engine::Vec2 local =
            r.center() + Engine::Vec2{Engine::Random::Range(-pressOffset, pressOffset) * r.width,
                                      Engine::Random::Range(-pressOffset, pressOffset) * r.height};
        const Engine::Vec3 at = chosen->_body->TransformPoint({local.x, local.y, 0.0f});
        ++_taps;
        if (miss) ++_misses;
        co_await _finger.ClickRoutine({at.x, at.y});
    }
}

void AddAutoPlayer(Engine::GameObject& gameRoot) { gameRoot.AddComponent<SpeedReadingAutoPlayer>(); }

}
