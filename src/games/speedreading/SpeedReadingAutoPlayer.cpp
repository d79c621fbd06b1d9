/*
 * Chooses one answer per move and taps it at a random point of its picture. ReadyToPlay holds
 * moves back until the game takes taps and the answers rest; PlayMove relies on that check for a
 * non-null game.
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

SpeedReadingAutoPlayer::SpeedReadingAutoPlayer() {
    thinkMin = 0.5f;
    thinkMax = 1.3f;
    pressOffset = 0.25f;
}

bool SpeedReadingAutoPlayer::ReadyToPlay() const {
    const SpeedReadngController* reading = game();
    if (!reading || !reading->isStarted || reading->isPaused || !reading->AcceptsTap()) return false;
    const auto answers = reading->Answers();
    // all_of is true for an empty list, hence the separate check.
    return !answers.empty() &&
           std::ranges::all_of(answers, [](const SpeedReadingClickable* a) { return a->IsSettled(); });
}

Engine::Routine SpeedReadingAutoPlayer::PlayMove() {
    std::vector<SpeedReadingClickable*> wrong;
    SpeedReadingClickable* right = nullptr;
    for (SpeedReadingClickable* answer : game()->Answers()) {
        if (answer->IsCorrectAnswer())
            right = answer;
        else
            wrong.push_back(answer);
    }
    // With missChance 0.15 a draw of 0.10 misses and 0.40 does not; without wrong answers it never
    // misses.
    const bool miss = !wrong.empty() && Engine::Random::value() < missChance;
    SpeedReadingClickable* chosen =
        miss ? wrong[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(wrong.size())))] : right;
    // `right` stays null when no answer is marked correct; the move then ends uncounted and
    // without a tap.
    if (!chosen || !chosen->_body) co_return;
    CountMove(miss);
    co_await Tap(PointOn(*chosen->_body, RandomOffset()));
}

}
