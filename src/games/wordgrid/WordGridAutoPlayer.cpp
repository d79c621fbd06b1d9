/*
 * Drives the game with a simulated finger in an endless routine: wait until the game takes input,
 * pause to think, choose a path, drag along it, then check the outcome. Paths come from reading
 * the letters off the visible cells, either one that spells an open word or, now and then, one
 * that spells nothing. The counters record how the drags went, and _fingerDown tells OnDestroy
 * whether a drag was cut short.
 */
#include "games/wordgrid/WordGridAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "games/wordgrid/Letters.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGame.h"

#include <algorithm>

namespace Quillet::Games::WordGrid {

void WordGridAutoPlayer::Start() {
    _game = GetComponent<WordGridGame>();
    if (!_game) _game = Engine::Object::FindObjectOfType<WordGridGame>();
    StartRoutine(Play());
}

bool WordGridAutoPlayer::ReadyToPlay() const {
    // A game that was not found or is gone also gives false, so Play keeps waiting instead of
    // touching it.
    return _game && _game->IsStarted() && !_game->IsPaused() && _game->AcceptsSelection() && _game->InitStep() == 3;
}

Engine::Routine WordGridAutoPlayer::Play() {
    while (true) {
        co_await Engine::WaitUntil([this] { return ReadyToPlay(); });
        co_await Engine::WaitSeconds(Engine::Random::Range(thinkMin, thinkMax));
        // The game may have been paused or moved on during the thinking time, so readiness is
        // tested again before the board is read.
        if (!ReadyToPlay()) continue;
        std::optional<Path> path;
        if (Engine::Random::value() < missChance) path = ChooseMissPath();
        // Decided by the path and not by the dice: when no miss path exists, the drag falls back
        // to a word and is not counted as a miss.
        const bool miss = path.has_value();
        if (!path) path = ChooseWordPath();
        if (!path) {
            co_await Engine::NextFrame();
            continue;
        }
        ++_drags;
        if (miss) ++_misses;
        // The count is taken before the drag. A word drag must raise it by exactly one by the time
        // DragAlong returns, which is a frame after the release; otherwise it counts as misread.
        const std::size_t found = _game->FoundWordList().size();
        co_await DragAlong(*path);
        if (!miss && _game->FoundWordList().size() != found + 1) ++_misread;
    }
}

// The path is taken by value, so the routine owns its copy while it is suspended between frames.
Engine::Routine WordGridAutoPlayer::DragAlong(Path path) {
    const std::vector<Location> points = Waypoints(path);
    // Off the centre, as a finger lands; the hand keeps roughly that offset as it moves.
    Engine::Vec2 offset{Engine::Random::Range(-pressOffset, pressOffset),
                        Engine::Random::Range(-pressOffset, pressOffset)};
    Engine::Vec2 at = WorldPoint(points.front(), offset);
    _finger.Press(at);
    _fingerDown = true;
    co_await Engine::NextFrame();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Engine::Vec2 from = at;
        // The offset drifts a little per waypoint but is held within pressOffset: 0.38 + 0.05
        // becomes 0.4. Below 0.5 the target point stays inside its cell.
        offset.x = std::clamp(offset.x + Engine::Random::Range(-wobble, wobble), -pressOffset, pressOffset);
        offset.y = std::clamp(offset.y + Engine::Random::Range(-wobble, wobble), -pressOffset, pressOffset);
        const Engine::Vec2 to = WorldPoint(points[i], offset);
        // Counting from 1 makes the last t exactly 1, so each leg ends on its waypoint; with 8
        // frames the finger moves an eighth of the leg per frame. framesPerLeg must be at least 1
        // or the finger never moves.
        for (int f = 1; f <= framesPerLeg; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(framesPerLeg);
            at = from + (to - from) * t;
            _finger.Move(at);
            co_await Engine::NextFrame();
        }
    }
    _finger.Release(at);
    _fingerDown = false;
    co_await Engine::NextFrame();
}

void WordGridAutoPlayer::OnDestroy() {
    if (_fingerDown) _finger.Release();
}

// Letters row by row, so the cell at x, y has index y * columns + x. A missing cell adds an empty
// string to keep that indexing intact.
std::vector<std::string> WordGridAutoPlayer::Letters() const {
    std::vector<std::string> letters;
    for (int y = 0; y < _game->RowCount(); ++y)
        for (int x = 0; x < _game->ColumnCount(); ++x) {
            const WordGridCell* cell = _game->CellAt({x, y});
            letters.push_back(cell ? cell->Text() : std::string());
        }
    return letters;
}

// A missing cell blocks a path just as a locked one does.
bool WordGridAutoPlayer::Free(const Path& path) const {
    return std::all_of(path.begin(), path.end(), [this](Location l) {
        const WordGridCell* cell = _game->CellAt(l);
        return cell && !cell->isLocked;
    });
}

// Takes words in list order and returns the first free path of the first open word that has one. A
// word whose paths all cross locked cells is passed over for the next.
std::optional<Path> WordGridAutoPlayer::ChooseWordPath() const {
    const std::vector<std::string> letters = Letters();
    const std::vector<std::string>& found = _game->FoundWordList();
    for (const std::string& word : _game->CurrentWordList()) {
        if (std::find(found.begin(), found.end(), word) != found.end()) continue;
        for (const Path& path : PathsSpelling(letters, _game->ColumnCount(), _game->RowCount(), ToUpper(word)))
            if (Free(path)) return path;
    }
    return std::nullopt;
}

std::optional<Path> WordGridAutoPlayer::ChooseMissPath() const {
    const std::vector<std::string> letters = Letters();
    std::vector<Path> candidates;
    for (const Path& path : SelectablePaths(_game->ColumnCount(), _game->RowCount())) {
        // Misses are kept short, two or three cells, and start from free cells like a real
        // attempt.
        if (path.size() < 2 || path.size() > 3 || !Free(path)) continue;
        const std::string forward = ReadPath(letters, _game->ColumnCount(), path);
        // A path is rejected if it spells a word in either direction: with "NO" in the list, a
        // path reading "ON" is no miss. Words already found count here too.
        const std::string backward = ReadPath(letters, _game->ColumnCount(), Path(path.rbegin(), path.rend()));
        const bool spellsWord =
            std::any_of(_game->CurrentWordList().begin(), _game->CurrentWordList().end(),
                        [&](const std::string& w) { return ToUpper(w) == forward || ToUpper(w) == backward; });
        if (!spellsWord) candidates.push_back(path);
    }
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

Engine::Vec2 WordGridAutoPlayer::WorldPoint(Location location, Engine::Vec2 offset) const {
    const WordGridCell* cell = _game->CellAt(location);
    if (!cell) return {};
    const Engine::Rect r = cell->transform().rect();
    // The offset is a share of the cell, so 0.4 in a cell 90 wide is 36 units from the centre.
    // TransformPoint then applies the cell's own placement and scale.
    const Engine::Vec2 local = r.center() + Engine::Vec2{offset.x * r.width, offset.y * r.height};
    const Engine::Vec3 p = cell->transform().TransformPoint({local.x, local.y, 0.0f});
    return {p.x, p.y};
}

void AddAutoPlayer(Engine::GameObject& gameRoot) { gameRoot.AddComponent<WordGridAutoPlayer>(); }

}
