/*
 * Turns a score and the stored table into the outcome the result screen shows, and hands the
 * rewards of a new best straight to the services while doing so. The table must be the one from
 * before this score was stored, and a second call for the same result would ask for a second
 * puzzle piece.
 */
#include "results/ResultRewards.h"

#include "core/AppInfoService.h"
#include "core/ScoreData.h"
#include "puzzle/PuzzleDataManager.h"

namespace Quillet::Results {

namespace {

constexpr const char* CAPTION = "Punkte erzielt.";
constexpr const char* CAPTION_BEST = "Punkte erzielt. Super!";
constexpr const char* CAPTION_NONE = "Punkte erzielt. Schade.";

}

ResultOutcome EvaluateResult(const std::vector<ScoreEntry>& table, std::int32_t score,
                             Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles) {
    using Placement = Results::ResultPlacementHelperBase::Placement;
    ResultOutcome outcome;
    outcome.newPlace = ScoreData::NewPlace(table, score);
    outcome.placement = Results::ResultPlacementHelperBase::PlacementFor(outcome.newPlace, table.size());
    outcome.caption = CAPTION;
    if (outcome.placement == Placement::Second || outcome.placement == Placement::Third) outcome.star = Star::Shaking;
    if (outcome.placement == Placement::Highscore) {
        outcome.star = Star::Jumping;
        outcome.caption = CAPTION_BEST;
        outcome.beatsStoredBest = !table.empty();
        if (outcome.beatsStoredBest) outcome.pieceGranted = puzzles.AddNewPiece(appInfo.CurrentTheme());
        appInfo.SetNewHighscoreAvailableForCurrentTheme(true);
    }
    // Comes last to replace even the caption of a new best: a score of 0 placed as Highscore keeps
    // its jumping star but reads as a run without points.
    if (score == 0) outcome.caption = CAPTION_NONE;
    return outcome;
}

void DeleteGradeProgress(Services::AppInfoService& appInfo, Puzzle::PuzzleDataManager& puzzles) {
    const Theme theme = appInfo.CurrentTheme();
    appInfo.DeleteAllScores();
    puzzles.Delete(theme);
    appInfo.SetNewHighscoreAvailableForCurrentTheme(false);
}

}
