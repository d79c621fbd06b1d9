#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "games/bookworm/FollowPath.h"
#include "games/bookworm/WormPool.h"
#include "games/bookworm/WormRound.h"
#include "games/bookworm/WormText.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Quillet::Games::Bookworm {

class BookWormHeadDirectionChooser;
class ChainSegment;

// The worm: a head, letter tiles and a tail crawling along a looping path. It builds its letters from the
// worm pool, keeps the task text, and judges the child's drags: a press takes the tile under the finger (or
// the nearest one, for a finger that lands between tiles), a drag moves the selection's end to the tile the
// finger is on, and the release reads the letters between both ends as the screen shows them, left to
// right. Each tile shows its letter for the way it crawls (see WormLetters), so every word reads from left
// to right on any lane; the worm holds still while a finger is on it.
class FollowPathChain : public Engine::Component {
public:
    // Scene values. Distances are canvas units, which the canvas scaler fits to the screen.
    std::vector<Engine::Vec2> path;
    // Lays the route out for the worm's area; laid anew when the screen's shape changes.
    std::function<std::vector<Engine::Vec2>(Engine::Vec2)> routeFor;
    std::function<void(const std::vector<Engine::Vec2>&)> routeLaidOut;
    // Points floaters rise clear of this (the task plate).
    Engine::Ref<Engine::RectTransform> pointsClearOf;
    bool follow = true;
    bool followReverse = false;
    float speed = 50.0f;
    int currentPathPointIndex = 0;
    float distanceFirstToSecondSegment = 100.0f;
    float distanceBetweenSegments = 86.0f;
    float distanceLastToTailSegment = 80.0f;
    bool _rotateGfxAsLookAtNextWaypoint = false;
    Engine::Ref<Engine::GameObject> headGO;
    Engine::Ref<BookWormHeadDirectionChooser> headDirection;
    // Tiles and tail live here, under the head, so the head is drawn on top.
    Engine::Ref<Engine::RectTransform> bodyParent;
    Engine::Ref<Engine::RectTransform> wormGarbageTransform;
    Engine::PrefabPtr tileTemplate;
    Engine::PrefabPtr tailTemplate;
    Engine::Ref<Engine::Text> _taskTextfield;
    int pointsIncreaseValuePerCorrectWord = 1;
    // A finger this far from a tile's centre (in tile gaps) still takes the nearest tile.
    float pressReach = 0.9f;
    float wiggleAmplitude = 7.0f;
    float wiggleSpeed = 5.0f;
    bool isMoving = false;

    void SetWorms(const std::vector<Worm>& worms) { _pool.Reset(worms); }
    void ClearWorms() { _pool.Clear(); }
    void SetHiddenWords(HiddenWords hidden) { _hidden = std::move(hidden); }
    void CreateWorm(bool atOnce, bool showWordsInTask, bool showTextOnWormSegments);
    void ShowCurrentTask();
    void StartMoving();
    void HideTextOnWormImmediately();
    void ShowTextOnWormImmediately();
    void FadeInLetters();
    void UpdateSpeed(float newSpeed);
    void SetRotateGfx(bool rotate);
    // Judges the selection as a release at `worldPosition` does.
    void CheckSelection(Engine::Vec3 worldPosition);

    // What the worm shows, for the autoplayer and the tests: its tiles head to tail.
    std::vector<ChainSegment*> Tiles() const;
    const WormRound& Round() const { return _round; }
    WormRound& Round() { return _round; }
    const WormPool& Pool() const { return _pool; }
    int WormsBuilt() const { return _wormsBuilt; }
    int WordsFound() const { return _wordsFound; }
    std::string SelectedText() const;
    // The letters of tiles `from` to `to` (indices into Tiles()) as a child reads them on screen.
    std::string ScreenText(std::size_t from, std::size_t to) const;
    // Whether the whole tile is on screen, where a finger can reach it.
    bool TileVisible(std::size_t tile) const;
    // Where the tiles of each word still on the worm lie (indices into Tiles()), by the word's letters.
    std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> WordSpans() const;
    // Where a points floater shows for a release at `worldPosition`: there, or below the task plate.
    Engine::Vec3 PointsPlace(Engine::Vec3 worldPosition, int points) const;
    bool HasSelection() const { return _selectionStart && _selectionEnd; }
    const FollowPath* HeadFollower() const;
    Engine::Vec2 MemberPosition(std::size_t index) const;
    std::size_t MemberCount() const { return _members.size(); }

    // Points earned or lost at a place; a found word (to be spoken); a worm that was completed.
    Engine::Event<int, Engine::Vec3> pointsEarned;
    Engine::Event<std::string> wordFound;
    Engine::Event<> wormCompleted;

protected:
    void Update() override;

private:
    struct Member {
        Engine::Ref<Engine::GameObject> object{};
        std::unique_ptr<FollowPath> follower{};
        Engine::Ref<ChainSegment> tile{};
        bool isTail = false;
        // The letter in the worm's order and the run (word or fillers) it belongs to.
        std::string letter{};
        int unit = -1;
        bool inWord = false;
    };

    void RemoveOldSegments(bool atOnce);
    void LinkMembers(bool atOnce, bool keepHead);
    void Move(float frameTime);
    void ApplyPositions();
    void FitRoute();
    void ShowLettersForHeading();
    // Everything a child can read on the worm, head to tail, as one "worm: LETTERS" line at info level.
    void LogLetters() const;
    std::string ReadMembers(std::size_t from, std::size_t to) const;
    std::optional<std::size_t> MemberOfTile(std::size_t tile) const;
    void UpdateSelection();
    void ExtendSelectionTo(Engine::Vec2 pointer);
    void ColourTiles();
    void ClearSelection();
    // Whether members `from` to `to` are exactly the tiles of one word still on the worm.
    bool IsOneWholeWord(std::size_t from, std::size_t to) const;
    void RemoveTiles(std::size_t from, std::size_t to);
    void RelinkFollowers();
    std::optional<std::size_t> TileIndexAt(Engine::Vec2 worldPoint, float reach) const;
    std::optional<std::size_t> IndexOf(const Engine::Ref<ChainSegment>& tile) const;
    void PlaySound(const char* id, float volume) const;

    std::vector<Member> _members;
    WormPool _pool;
    WormRound _round;
    HiddenWords _hidden;
    Engine::Ref<ChainSegment> _selectionStart;
    Engine::Ref<ChainSegment> _selectionEnd;
    int _wormsBuilt = 0;
    int _wordsFound = 0;
    int _nextUnit = 0;
    Engine::Vec2 _routeArea{-1.0f, -1.0f};
    float _wigglePhase = 0.0f;
};

}
