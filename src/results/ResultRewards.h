#pragma once

#include "core/ScoreEntry.h"
#include "results/ResultPlacementHelperBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillet::Services {
class AppInfoService;
}

namespace Quillet::Puzzle {
class PuzzleDataManager;
}

namespace Quillet::Results {

enum class Star { Still, Jumping, Shaking };

// What the result screen shows for one finished run.
struct ResultOutcome {
    Results::ResultPlacementHelperBase::Placement placement = Results::ResultPlacementHelperBase::Placement::Default;
    std::int32_t newPlace = 0;
    std::string caption;
    Star star = Star::Still;
    // A new best over a table that held a score: the "Highscore" cue plays.
    bool beatsStoredBest = false;
    // A puzzle piece was really granted (none when every puzzle of the grade is full).
    bool pieceGranted = false;
};

// Places the score against the stored table and hands out the rewards of a new best: the grade's
// new-highscore flag, and a puzzle piece when the table was not empty.
ResultOutcome EvaluateResult(const std::vector<ScoreEntry>& table, std::int32_t score,
                             Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles);

// Deletes every table of the current grade with its puzzle progress, and clears the grade's
// new-highscore flag, so neither footer dot stays lit for something that is gone.
void DeleteGradeProgress(Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles);

}
