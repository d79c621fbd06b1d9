/*
 * Plays one drag per move: PlayMove picks either a deliberate miss or a word that is still open,
 * and DragAlong turns that path into a press, small moves over many frames and a release. Paths
 * are chosen only from cells that exist and are not locked. The length of the game's found list
 * before and after a drag tells whether a word was taken.
 */
#include "games/wordgrid/WordGridAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/shared/Letters.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGame.h"

#include <algorithm>

namespace Quillet::Games::WordGrid {

WordGridAutoPlayer::WordGridAutoPlayer() {
    thinkMin = 1.2f;
    thinkMax = 2.6f;
    // In cells: a finger lands well off a cell's centre now and then.
    pressOffset = 0.4f;
}

void WordGridAutoPlayer::Start() {
    GameAutoPlayer::Start();
    // The tutorial is filmed from the autoplayer.
    if (WordGridGame* grid = game()) grid->opensOnTutorialGrid = true;
}

bool WordGridAutoPlayer::ReadyToPlay() const {
    const WordGridGame* grid = game();
    return grid && grid->IsStarted() && !grid->IsPaused() && grid->AcceptsSelection() && grid->InitStep() == 3;
}

Engine::Routine WordGridAutoPlayer::PlayMove() {
    std::optional<Path> path;
    if (Engine::Random::value() < missChance) path = ChooseMissPath();
    // Judged by the path and not by the random draw: when a miss was drawn but no miss path
    // exists, the move becomes an ordinary word.
    const bool miss = path.has_value();
    if (!path) path = ChooseWordPath();
    if (!path) co_return;
    CountMove(miss);
    const std::size_t found = game()->FoundWordList().size();
    co_await DragAlong(*path);
    // The drag spans many frames, so the game is checked again before its list is read. A word
    // that was taken makes the list exactly one longer.
    if (!miss && game() && game()->FoundWordList().size() != found + 1) ++_misread;
}

Engine::Routine WordGridAutoPlayer::DragAlong(Path path) {
    const std::vector<Location> points = Waypoints(path);
    // Off the centre, as a finger lands; the hand keeps roughly that offset as it moves.
    Engine::Vec2 offset = RandomOffset();
    Engine::Vec2 at = WorldPoint(points.front(), offset);
    Press(at);
    co_await Engine::NextFrame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Engine::Vec2 from = at;
        // The offset drifts by at most `wobble` per leg and stays within the press range: 0.38 +
        // 0.05 would be 0.43 and is held at 0.4.
        offset.x = std::clamp(offset.x + Engine::Random::Range(-wobble, wobble), -pressOffset, pressOffset);
        offset.y = std::clamp(offset.y + Engine::Random::Range(-wobble, wobble), -pressOffset, pressOffset);
        const Engine::Vec2 to = WorldPoint(points[i], offset);
        // Counting from 1 to framesPerLeg makes the last step t = 1, so each leg ends on its
        // waypoint and the next starts there. With 8 frames the first step covers an eighth of the
        // way.
        for (int f = 1; f <= framesPerLeg; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(framesPerLeg);
            at = from + (to - from) * t;
            Move(at);
            co_await Engine::NextFrame();
        }
    }
    Release(at);
    co_await Engine::NextFrame();
}

std::vector<std::string> WordGridAutoPlayer::Letters() const {
    std::vector<std::string> letters;
    for (int y = 0; y < game()->RowCount(); ++y)
        for (int x = 0; x < game()->ColumnCount(); ++x) {
            const WordGridCell* cell = game()->CellAt({x, y});
            // Row by row, the letter at (x, y) has index y * columns + x, so (2, 1) on five
            // columns is entry 7. A missing cell still adds an empty string, or every later letter
            // would shift.
            letters.push_back(cell ? cell->Text() : std::string());
        }
    return letters;
}

bool WordGridAutoPlayer::Free(const Path& path) const {
    return std::all_of(path.begin(), path.end(), [this](Location l) {
        const WordGridCell* cell = game()->CellAt(l);
        return cell && !cell->isLocked;
    });
}

std::optional<Path> WordGridAutoPlayer::ChooseWordPath() const {
    const std::vector<std::string> letters = Letters();
    const std::vector<std::string>& found = game()->FoundWordList();
    // Takes the first word in list order that is not found yet and has a free path. Found words
    // are compared as listed, while the grid is searched for the capital form.
    for (const std::string& word : game()->CurrentWordList()) {
        if (std::find(found.begin(), found.end(), word) != found.end()) continue;
        for (const Path& path : PathsSpelling(letters, game()->ColumnCount(), game()->RowCount(), Shared::ToUpper(word)))
            if (Free(path)) return path;
    }
    return std::nullopt;
}

std::optional<Path> WordGridAutoPlayer::ChooseMissPath() const {
    const std::vector<std::string> letters = Letters();
    std::vector<Path> candidates;
    for (const Path& path : SelectablePaths(game()->ColumnCount(), game()->RowCount())) {
        if (path.size() < 2 || path.size() > 3 || !Free(path)) continue;
        const std::string forward = ReadPath(letters, game()->ColumnCount(), path);
        // Read in both directions, so a path that covers a listed word from its end is not taken
        // for a miss. Words already found are ruled out as well.
        const std::string backward = ReadPath(letters, game()->ColumnCount(), Path(path.rbegin(), path.rend()));
        const bool spellsWord =
            std::any_of(game()->CurrentWordList().begin(), game()->CurrentWordList().end(),
                        [&](const std::string& w) { return Shared::ToUpper(w) == forward || Shared::ToUpper(w) == backward; });
        if (!spellsWord) candidates.push_back(path);
    }
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Engine::Vec2 WordGridAutoPlayer::WorldPoint(Location location, Engine::Vec2 offset) const {
    // Asked on every leg of a drag, during which the game may go away; the point is then the world
    // origin.
    const WordGridCell* cell = game() ? game()->CellAt(location) : nullptr;
    return cell ? PointOn(cell->transform(), offset) : Engine::Vec2{};
}

}
