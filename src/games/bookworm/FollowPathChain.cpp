/*
 * Builds a crawling worm from a pool of word lists and judges the drags made on it. CreateWorm
 * turns the next worm into members (head, letter tiles, tail), and LinkMembers ties each member's
 * follower to the one ahead. Update then runs the frame in a fixed order: fit the route, read the
 * pointer, move the followers, copy their positions onto the objects, colour the tiles. A release
 * leads through CheckSelection to WormRound, which decides the outcome; a match takes its tiles
 * out, and the last one calls CreateWorm again.
 */
#include "games/bookworm/FollowPathChain.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "games/bookworm/ChainSegment.h"
#include "games/bookworm/WormCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillet::Games::Bookworm {

namespace {

// Seconds of stagger per place in the worm, for popping in and shrinking away: member 10 starts
// 0.2 s after the call.
constexpr float POP_DELAY_PER_MEMBER = 0.02f;
constexpr float SHRINK_TIME = 0.3f;
// A found word's tiles swell and fade as they leave, so the find is seen before the gap closes.
constexpr float FOUND_POP_SCALE = 1.5f;
constexpr float FOUND_POP_TIME = 0.25f;
// The game's points floater is about this high and rises this far for a gain (falls for a loss).
constexpr float FLOATER_HALF_HEIGHT = 60.0f;
constexpr float FLOATER_RISE = 100.0f;
constexpr float FLOATER_MARGIN = 12.0f;

}

void FollowPathChain::CreateWorm(bool atOnce, bool showWordsInTask, bool showTextOnWormSegments) {
    ClearSelection();
    FitRoute();
    // Leaves at most the head in _members. keepHead is read after this but before a first head is
    // added, so it is false for the first worm and LinkMembers then gives that head its starting
    // place.
    RemoveOldSegments(atOnce);
    // The head persists from worm to worm and keeps its place on the path.
    const bool keepHead = !_members.empty();
    if (_members.empty() && headGO) _members.push_back(Member{.object = headGO, .follower = std::make_unique<FollowPath>()});
    std::optional<Worm> worm = _pool.Next();
    // With no worm left in the pool the head stays alone on the path, and the round and the task
    // text keep their last state.
    if (!worm) {
        LinkMembers(atOnce, keepHead);
        return;
    }
    std::vector<std::string> shuffled = worm->wordsToFind;
    ShuffleWords(shuffled);
    _round.pointsIncreaseValuePerCorrectWord = pointsIncreaseValuePerCorrectWord;
    _round.Begin(*worm, shuffled);
    if (_taskTextfield) _taskTextfield->SetText(showWordsInTask ? _round.Task() : _round.HeaderOnly());

    const WormLetters letters = WormText::Build(shuffled, _hidden);
    Engine::RectTransform* parent = bodyParent ? bodyParent.Get() : &transform();
    std::vector<Member> members;
    int number = 0;
    int lastUnit = 0;
    for (std::size_t i = 0; i < letters.letters.size() && tileTemplate; ++i) {
        Engine::GameObject* object = tileTemplate->Instantiate(*parent);
        object->SetName("WormSegment " + std::to_string(++number));
        object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Member member{.object = object,
                      .follower = std::make_unique<FollowPath>(),
                      .tile = object->GetComponent<ChainSegment>()};
        member.letter = letters.letters[i];
        // Shifts this worm's run numbers past those of earlier worms. If the units here run from 0
        // to 4, _nextUnit grows by 5 and the next worm starts at 5. Runs are told apart by
        // comparing these numbers, so two neighbouring runs must not share one.
        member.unit = _nextUnit + letters.units[i];
        lastUnit = std::max(lastUnit, letters.units[i]);
        const int at = static_cast<int>(i);
        // Word spans are half open: the span {3, 6} marks letters 3, 4 and 5.
        member.inWord = std::any_of(letters.wordSpans.begin(), letters.wordSpans.end(),
                                    [at](const std::pair<int, int>& span) { return at >= span.first && at < span.second; });
        if (member.tile) {
            member.tile->SetLetter(member.letter);
            if (!showTextOnWormSegments) member.tile->DisableText();
        }
        members.push_back(std::move(member));
    }
    _nextUnit += lastUnit + 1;
    if (tailTemplate) {
        Engine::GameObject* tail = tailTemplate->Instantiate(*parent);
        tail->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The tail is drawn under the tiles.
        tail->transform().SetAsFirstSibling();
        members.push_back(Member{.object = tail, .follower = std::make_unique<FollowPath>(), .isTail = true});
    }
    // A Member owns its follower through a unique_ptr, so it can only be moved. The follower
    // itself stays at the same heap address when the vector grows, which keeps the raw links
    // between followers valid.
    for (Member& member : members) _members.push_back(std::move(member));
    ++_wormsBuilt;
    LogLetters();
    LinkMembers(atOnce, keepHead);
}

void FollowPathChain::LogLetters() const {
    std::string letters;
    // The head and the tail carry an empty letter and add nothing. The line shows the worm's own
    // order, not the mirrored letters a tile may be showing.
    for (const Member& member : _members) letters += member.letter;
    Engine::Log::Info("worm: " + letters);
}

void FollowPathChain::LinkMembers(bool atOnce, bool keepHead) {
    // New members start from the waypoint the kept head is heading for, not from the index the
    // scene set.
    if (keepHead && !_members.empty()) currentPathPointIndex = _members.front().follower->currentPathPointIndex;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        FollowPath& f = *member.follower;
        const bool isHead = i == 0;
        f.path = &path;
        f.followReverse = followReverse;
        f.speed = speed;
        f.rotateGfxAsLookAtNextWaypoint = !isHead && !member.isTail && _rotateGfxAsLookAtNextWaypoint;
        f.hasMassPoint = member.isTail;
        // The second member is tested first, so on a worm without tiles the tail takes the head's
        // spacing, not the tail's.
        f.distanceBetweenSegments = i == 1          ? distanceFirstToSecondSegment
                                    : member.isTail ? distanceLastToTailSegment
                                                    : distanceBetweenSegments;
        // Init on a kept head would give up its place on the path, so it runs for new members and
        // for a first head.
        if (!(isHead && keepHead)) {
            f.currentPathPointIndex = currentPathPointIndex;
            f.Init();
        }
        // Each member is placed behind the one before it, so the loop must go from head to tail:
        // the member ahead needs its final place first.
        if (!isHead) {
            f.followPathToFollow = _members[i - 1].follower.get();
            f.PlaceBehindObjectToFollow(member.isTail);
        }
        // A tile stays transparent until its delay is over, and its own scale animation begins as
        // the fade starts. A member without a canvas group, such as a tail, just grows from zero.
        if (member.object && !atOnce && !isHead) {
            const float delay = static_cast<float>(i) * POP_DELAY_PER_MEMBER;
            if (member.tile && member.tile->canvasGroup) {
                member.tile->canvasGroup->SetAlpha(0.0f);
                member.object->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
                Engine::Ref<ChainSegment> tile = member.tile;
                Engine::Tweens::Fade(*member.tile->canvasGroup, 1.0f, 0.05f).SetDelay(delay).OnStart([tile] {
                    if (tile) tile->ScaleFromZeroToOne();
                });
            } else {
                member.object->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
                Engine::Tweens::Scale(member.object->transform(), 1.0f, SHRINK_TIME)
                    .SetDelay(delay)
                    .SetTarget(*member.object);
            }
        }
        // A worm built at once must look right straight away. One that pops in is turned gradually
        // by Move instead.
        if (atOnce && (isHead || f.rotateGfxAsLookAtNextWaypoint))
            f.LookAtNextWayPoint(FollowPathLookToWayPoint::Hard, 0.0f);
    }
    // Puts the objects in place now, since Update skips this step while the worm stands still or
    // the game is paused.
    ApplyPositions();
}

// Drops everything behind the head. The member records go at once, while without atOnce the
// objects live on until their shrink tween destroys them, so a new worm can be linked while the
// old one is still leaving.
void FollowPathChain::RemoveOldSegments(bool atOnce) {
    for (std::size_t i = 1; i < _members.size(); ++i) {
        Engine::GameObject* object = _members[i].object.Get();
        if (!object) continue;
        if (wormGarbageTransform) object->transform().SetParent(wormGarbageTransform.Get(), true);
        if (atOnce) {
            Engine::Object::Destroy(object);
            continue;
        }
        Engine::Ref<Engine::GameObject> doomed = object;
        Engine::Tweens::Scale(object->transform(), 0.0f, SHRINK_TIME)
            .SetDelay(static_cast<float>(i) * POP_DELAY_PER_MEMBER)
            .SetTarget(*object)
            .OnComplete([doomed] {
                if (doomed) Engine::Object::Destroy(doomed.Get());
            });
    }
    // Guards the empty case: resizing an empty list to 1 would add a blank member with a null
    // follower, which Move and ApplyPositions dereference.
    if (!_members.empty()) _members.resize(1);
}

void FollowPathChain::ShowCurrentTask() {
    if (_taskTextfield) _taskTextfield->SetText(_round.Task());
}

void FollowPathChain::StartMoving() { isMoving = true; }

void FollowPathChain::HideTextOnWormImmediately() {
    for (ChainSegment* tile : Tiles()) tile->DisableText();
}

void FollowPathChain::ShowTextOnWormImmediately() {
    for (ChainSegment* tile : Tiles()) tile->EnableText();
}

void FollowPathChain::FadeInLetters() {
    for (ChainSegment* tile : Tiles()) {
        tile->HideTextImmediately();
        tile->ShowTextAnimated();
    }
}

// Followers hold their own copy of the speed, so a change has to be pushed to them; members built
// later pick it up in LinkMembers.
void FollowPathChain::UpdateSpeed(float newSpeed) {
    speed = newSpeed;
    for (Member& member : _members)
        if (member.follower) member.follower->speed = speed;
}

void FollowPathChain::SetRotateGfx(bool rotate) {
    _rotateGfxAsLookAtNextWaypoint = rotate;
    // Skips the head and the tail, as LinkMembers does: the head shows its direction through
    // headDirection, and the tail is turned in any case.
    for (std::size_t i = 1; i < _members.size(); ++i)
        if (_members[i].follower && !_members[i].isTail) _members[i].follower->rotateGfxAsLookAtNextWaypoint = rotate;
}

// Positions in this list count tiles only. With a head at member 0, tile 0 is member 1;
// MemberOfTile converts back.
std::vector<ChainSegment*> FollowPathChain::Tiles() const {
    std::vector<ChainSegment*> tiles;
    for (const Member& member : _members)
        if (member.tile) tiles.push_back(member.tile.Get());
    return tiles;
}

const FollowPath* FollowPathChain::HeadFollower() const {
    return _members.empty() ? nullptr : _members.front().follower.get();
}

Engine::Vec2 FollowPathChain::MemberPosition(std::size_t index) const {
    return index < _members.size() && _members[index].follower ? _members[index].follower->position : Engine::Vec2{};
}

void FollowPathChain::Update() {
    // Runs even while the worm stands still or the game is paused, so a change of screen shape is
    // followed at once.
    FitRoute();
    if (isMoving && Engine::Time::timeScale() > std::numeric_limits<float>::epsilon()) {
        // The finger is judged against the tiles as the child saw them in the last frame, before they move on.
        UpdateSelection();
        // A finger on the worm holds it still, a closing gap too: the tiles stay under the finger as the
        // child saw them when it went down.
        const bool held = _selectionStart && Engine::Input::GetMouseButton(0);
        // A finger that has not reached a tile leaves _selectionStart null and does not stop the
        // worm. The sway below goes on during a hold, as it moves no follower.
        if (!held) Move(Engine::Time::deltaTime());
        _wigglePhase += Engine::Time::deltaTime() * wiggleSpeed;
        ApplyPositions();
    }
    ColourTiles();
}

void FollowPathChain::FitRoute() {
    if (!routeFor) return;
    const Engine::Vec2 area = transform().rect().size();
    // _routeArea starts at (-1, -1), which no real area matches, so the first call lays the route
    // out. Later calls return here until the size changes.
    if (area.x == _routeArea.x && area.y == _routeArea.y) return;
    _routeArea = area;
    // The followers point at `path` itself, which is overwritten in place. The copy gives
    // MoveOntoNewPath the old route to carry each member over from.
    const std::vector<Engine::Vec2> old = path;
    path = routeFor(area);
    for (Member& member : _members)
        if (member.follower) member.follower->MoveOntoNewPath(old);
    if (routeLaidOut) routeLaidOut(path);
    ApplyPositions();
}

void FollowPathChain::Move(float frameTime) {
    if (_members.empty()) return;
    FollowPath& head = *_members.front().follower;
    head.LookAtNextWayPoint(FollowPathLookToWayPoint::Slow, frameTime);
    if (!path.empty() && follow) {
        // Goes from head to tail, so the member ahead has already moved in this frame when the
        // next one follows it.
        for (std::size_t i = 0; i < _members.size(); ++i) {
            FollowPath& f = *_members[i].follower;
            // Set again on each move because removing a word can bring another member to place 1,
            // and that one still holds the spacing of its old place.
            if (i == 1) f.distanceBetweenSegments = distanceFirstToSecondSegment;
            f.UpdatePathPosition(frameTime);
            if (f.rotateGfxAsLookAtNextWaypoint) f.LookAtNextWayPoint(FollowPathLookToWayPoint::Slow, frameTime);
        }
    }
}

void FollowPathChain::ApplyPositions() {
    for (std::size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        if (!member.object) continue;
        FollowPath& f = *member.follower;
        f.UpdateHeading();
        member.object->transform().SetAnchoredPosition(f.position);
        if (i == 0) {
            if (headDirection) headDirection->angle = f.angle;
        } else if (member.isTail || f.rotateGfxAsLookAtNextWaypoint) {
            member.object->transform().SetLocalEulerAngles({0.0f, 0.0f, f.angle});
        }
        // The body sways across the way it crawls, a wave running from the head to the tail.
        if (member.tile && member.tile->body && i > 0) {
            // Turns the crawl direction by a quarter: crawling along (1, 0) gives (0, 1), so the
            // tile sways up and down by at most wiggleAmplitude. Each member lags 0.8 radians
            // behind the one ahead, so a full wave spans about 8 members. The sway goes on the
            // tile's body, not on the object whose place TileIndexAt measures.
            const Engine::Vec2 along = (_members[i - 1].follower->position - f.position).normalized();
            const float sway = std::sin(_wigglePhase - static_cast<float>(i) * 0.8f) * wiggleAmplitude;
            member.tile->body->SetAnchoredPosition(Engine::Vec2{-along.y, along.x} * sway);
        }
    }
    ShowLettersForHeading();
}

void FollowPathChain::ShowLettersForHeading() {
    // Within each run (a word or a filler run) a tile crawling rightwards shows the letter of its mirror
    // place, so the run reads from left to right with the head on the right. The letter changes only beyond
    // the screen's side, where the route turns round.
    for (std::size_t first = 0; first < _members.size();) {
        // A run ends where the unit changes or a member has no tile. The head and the tail are
        // runs of one, which the loop below skips.
        std::size_t end = first + 1;
        if (_members[first].tile)
            while (end < _members.size() && _members[end].tile && _members[end].unit == _members[first].unit) ++end;
        for (std::size_t i = first; i < end; ++i) {
            ChainSegment* tile = _members[i].tile.Get();
            if (!tile) continue;
            // With C, A, T at members 1 to 3 (first 1, end 4), member 1 takes the letter of 1 + 4
            // - 1 - 1 = 3, so the tiles show T, A, C from the head back. With the head on the
            // right that reads CAT.
            const std::string& shown =
                _members[i].follower->crawlsRightwards ? _members[first + end - 1 - i].letter : _members[i].letter;
            if (tile->Letter() != shown) tile->SetLetter(shown);
        }
        first = end;
    }
}

// Finds the nearest tile first and tests only that one against `reach`. Distances are taken in
// each tile's local space, and on a tie the tile nearer the head wins.
std::optional<std::size_t> FollowPathChain::TileIndexAt(Engine::Vec2 worldPoint, float reach) const {
    std::optional<std::size_t> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _members.size(); ++i) {
        const Member& member = _members[i];
        if (!member.tile || !member.tile->_isInteractable || !member.object) continue;
        const Engine::Vec3 local = member.object->transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0.0f});
        const float distance = std::hypot(local.x, local.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    if (!best || bestDistance > reach) return std::nullopt;
    return best;
}

std::optional<std::size_t> FollowPathChain::IndexOf(const Engine::Ref<ChainSegment>& tile) const {
    // The head and the tail have a null tile, so without this check an empty selection would match
    // one of them.
    if (!tile) return std::nullopt;
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (_members[i].tile == tile) return i;
    return std::nullopt;
}

void FollowPathChain::UpdateSelection() {
    const Engine::Vec2 pointer = Engine::Input::mousePosition();
    const bool pressed = Engine::Input::GetMouseButtonDown(0);
    // The reach is in tile gaps: 0.9 of 86 units is 77.4. This branch returns even when no tile is
    // near, so a held finger tries again in the next frame.
    if (pressed || (Engine::Input::GetMouseButton(0) && !_selectionStart)) {
        // The finger lands anywhere on a tile, or between two: the nearest tile within reach is the one. A
        // finger that went down in a gap (where a found word just left) takes the first tile it reaches.
        if (const auto index = TileIndexAt(pointer, distanceBetweenSegments * pressReach)) {
            _selectionStart = _members[*index].tile;
            _selectionEnd = _selectionStart;
            PlaySound("switch", 1.0f);
        }
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        // The end is brought up to date before judging, so a tile first reached in the frame of
        // the release still counts.
        ExtendSelectionTo(pointer);
        CheckSelection({pointer.x, pointer.y, 0.0f});
        return;
    }
    if (!Engine::Input::GetMouseButton(0)) {
        // A release missed while paused must not carry a selection into the next drag.
        if (HasSelection()) ClearSelection();
        return;
    }
    ExtendSelectionTo(pointer);
}

void FollowPathChain::ExtendSelectionTo(Engine::Vec2 pointer) {
    if (!_selectionStart) return;
    // The end is the tile the finger is on; off every tile, the end stays where it was.
    const auto index = TileIndexAt(pointer, distanceBetweenSegments * 0.6f);
    if (index && _members[*index].tile != _selectionEnd) {
        _selectionEnd = _members[*index].tile;
        PlaySound("pop", 0.35f);
    }
}

std::string FollowPathChain::SelectedText() const {
    const auto a = IndexOf(_selectionStart);
    const auto b = IndexOf(_selectionEnd);
    if (!a || !b) return {};
    return ReadMembers(std::min(*a, *b), std::max(*a, *b));
}

// Reads members `from` to `to`, both included, with from <= to. It takes the letters the tiles
// show, not the stored ones, so it undoes the mirroring of ShowLettersForHeading: T, A, C at
// members 1 to 3 is read from 3 down to 1 as CAT. One tile in the range that does not crawl
// rightwards makes it read head first.
std::string FollowPathChain::ReadMembers(std::size_t from, std::size_t to) const {
    // On a lane crawled rightwards the head is on the right: the screen reads the tiles tail first.
    bool rightwards = true;
    for (std::size_t i = from; i <= to; ++i)
        if (_members[i].tile) rightwards = rightwards && _members[i].follower->crawlsRightwards;
    std::string text;
    for (std::size_t k = from; k <= to; ++k) {
        const Member& member = _members[rightwards ? from + to - k : k];
        if (member.tile) text += member.tile->Letter();
    }
    return text;
}

// The count goes up only at members with a tile, because && stops before seen++ at the others.
std::optional<std::size_t> FollowPathChain::MemberOfTile(std::size_t tile) const {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (_members[i].tile && seen++ == tile) return i;
    return std::nullopt;
}

std::string FollowPathChain::ScreenText(std::size_t from, std::size_t to) const {
    const auto a = MemberOfTile(from);
    const auto b = MemberOfTile(to);
    if (!a || !b) return {};
    return ReadMembers(std::min(*a, *b), std::max(*a, *b));
}

bool FollowPathChain::TileVisible(std::size_t tile) const {
    const auto index = MemberOfTile(tile);
    if (!index || !_members[*index].object) return false;
    const Engine::Vec2 half = transform().rect().size() * 0.5f;
    const Engine::Vec2 tileHalf = _members[*index].object->transform().rect().size() * 0.5f;
    const Engine::Vec2 at = _members[*index].follower->position;
    // Positions are measured from the centre of the area. In an area 1000 wide, a tile 80 wide is
    // fully inside while x lies between -460 and 460. The sway is not counted.
    return std::fabs(at.x) <= half.x - tileHalf.x && std::fabs(at.y) <= half.y - tileHalf.y;
}

std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> FollowPathChain::WordSpans() const {
    std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> spans;
    std::size_t tile = 0;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (!_members[i].tile) continue;
        // A word goes on only if the member just before is a word tile of the same unit. Filler
        // tiles still advance the tile index: two fillers and then CAT give {"CAT", {2, 4}}, with
        // both ends included, unlike the half-open spans from WormText.
        const bool continues = !spans.empty() && i > 0 && _members[i - 1].tile && _members[i - 1].inWord &&
                               _members[i - 1].unit == _members[i].unit;
        if (_members[i].inWord) {
            if (continues) {
                spans.back().first += _members[i].letter;
                spans.back().second.second = tile;
            } else {
                spans.push_back({_members[i].letter, {tile, tile}});
            }
        }
        ++tile;
    }
    return spans;
}

Engine::Vec3 FollowPathChain::PointsPlace(Engine::Vec3 worldPosition, int points) const {
    if (!pointsClearOf) return worldPosition;
    Engine::Vec3 local = pointsClearOf->InverseTransformPoint(worldPosition);
    // The highest centre at which the floater stays clear for its whole rise. With the plate's
    // lower edge at -50, a gain starts at -50 - 60 - 100 - 12 = -222 or lower, and a loss at -122
    // or lower. A release already below that keeps its place.
    const float highest =
        pointsClearOf->rect().yMin() - FLOATER_HALF_HEIGHT - (points > 0 ? FLOATER_RISE : 0.0f) - FLOATER_MARGIN;
    local.y = std::min(local.y, highest);
    return pointsClearOf->TransformPoint(local);
}

// Works out each tile's look afresh from the selection, so ClearSelection needs to reset no tile.
// A selection of a single tile gets the weaker PreSelected look.
void FollowPathChain::ColourTiles() {
    const auto a = IndexOf(_selectionStart);
    const auto b = IndexOf(_selectionEnd);
    for (std::size_t i = 0; i < _members.size(); ++i) {
        ChainSegment* tile = _members[i].tile.Get();
        if (!tile) continue;
        const bool inside = a && b && i >= std::min(*a, *b) && i <= std::max(*a, *b);
        tile->Show(!inside    ? ChainSegment::Look::Idle
                   : *a == *b ? ChainSegment::Look::PreSelected
                              : ChainSegment::Look::Selected);
    }
}

void FollowPathChain::ClearSelection() {
    _selectionStart = nullptr;
    _selectionEnd = nullptr;
}

void FollowPathChain::CheckSelection(Engine::Vec3 worldPosition) {
    const auto a = IndexOf(_selectionStart);
    const auto b = IndexOf(_selectionEnd);
    if (!a || !b) {
        ClearSelection();
        return;
    }
    const std::size_t from = std::min(*a, *b);
    const std::size_t to = std::max(*a, *b);
    std::size_t letters = 0;
    for (std::size_t i = from; i <= to; ++i) letters += _members[i].tile ? 1 : 0;
    // Letters that spell the word asked for but lie inside another word, or across two, are no find: taking
    // them would leave a word on the worm that can never be found.
    const WormRound::Outcome outcome =
        IsOneWholeWord(from, to) ? _round.Check(SelectedText(), letters) : _round.Miss(letters);
    // Must come after SelectedText, which reads the selection, and before the events, so listeners
    // find no drag in progress.
    ClearSelection();
    // `from` and `to` are used again in RemoveTiles, so a listener must not add or remove members
    // here.
    if (outcome.points != 0) pointsEarned.Invoke(outcome.points, PointsPlace(worldPosition, outcome.points));
    if (!outcome.matched) {
        // A wrong word shakes the head: "not that one".
        if (outcome.points < 0 && headGO)
            Engine::Tweens::PunchRotation(headGO->transform(), 14.0f, 0.4f).SetTarget(*headGO);
        return;
    }
    ++_wordsFound;
    ShowCurrentTask();
    // The tiles leave before wordFound is raised, so its listeners see the worm without the word.
    // wormCompleted in turn is raised before the next worm is built.
    RemoveTiles(from, to);
    wordFound.Invoke(outcome.word);
    if (outcome.complete) {
        PlaySound("whoosh", 0.8f);
        wormCompleted.Invoke();
        CreateWorm(false, true, true);
    }
}

// Needs from <= to, with both inside _members. Every member must be a word tile of one unit, and
// the neighbours on both sides must not belong to it: with CAT at members 3 to 5, choosing 3 to 4
// fails because 5 has the same unit.
bool FollowPathChain::IsOneWholeWord(std::size_t from, std::size_t to) const {
    const int unit = _members[from].unit;
    for (std::size_t i = from; i <= to; ++i)
        if (!_members[i].tile || !_members[i].inWord || _members[i].unit != unit) return false;
    const bool startsIt = from == 0 || !_members[from - 1].tile || _members[from - 1].unit != unit;
    const bool endsIt = to + 1 == _members.size() || !_members[to + 1].tile || _members[to + 1].unit != unit;
    return startsIt && endsIt;
}

void FollowPathChain::RemoveTiles(std::size_t from, std::size_t to) {
    // Runs backwards so that an erase does not shift the indices still to come. Testing before the
    // decrement also lets the unsigned index stop correctly when `from` is 0.
    for (std::size_t i = to + 1; i-- > from;) {
        Engine::GameObject* object = _members[i].object.Get();
        if (object) {
            if (wormGarbageTransform) object->transform().SetParent(wormGarbageTransform.Get(), true);
            // The member is erased right away, while its object plays out the pop on its own; this
            // reference lets the tween's end check that the object still exists.
            Engine::Ref<Engine::GameObject> doomed = object;
            Engine::Tweens::Scale(object->transform(), FOUND_POP_SCALE, FOUND_POP_TIME)
                .SetTarget(*object)
                .OnComplete([doomed] {
                    if (doomed) Engine::Object::Destroy(doomed.Get());
                });
            if (ChainSegment* tile = _members[i].tile.Get(); tile && tile->canvasGroup)
                Engine::Tweens::Fade(*tile->canvasGroup, 0.0f, FOUND_POP_TIME).SetTarget(*tile);
            if (ChainSegment* tile = _members[i].tile.Get()) tile->_isInteractable = false;
        }
        _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The member behind the gap still points at a follower that was just destroyed, so this must
    // run before anything moves the worm again.
    RelinkFollowers();
    ShowLettersForHeading();
    LogLetters();
}

void FollowPathChain::RelinkFollowers() {
    // Starts at 1, as the head follows no other member.
    for (std::size_t i = 1; i < _members.size(); ++i)
        _members[i].follower->followPathToFollow = _members[i - 1].follower.get();
}

void FollowPathChain::PlaySound(const char* id, float volume) const {
    // Without a main audio manager the game simply stays silent.
    if (Engine::AudioManager* audio = Engine::AudioManager::Main()) audio->Play(id, volume);
}

}
