#pragma once

#include "core/GameInfo.h"
#include "core/ScoreEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class KeyValueStore;
class RectTransform;
}

namespace Quillet::UI {
class NewResultBox;
class ScoreEntryView;
}

namespace Quillet::Results {

// Shows a new result in its place among the stored ones, with a few of them around it, and enters it into
// the table when asked. One subclass per layout; PlacementFor says which one a result takes.
class ResultPlacementHelperBase : public Engine::Component {
public:
    enum class Placement { Highscore, Second, Third, Last, Default };
    // The layout for a result with `newPlace` stored entries ranked above it, in a table of `count`.
    static Placement PlacementFor(std::int32_t newPlace, std::size_t count);

    void Construct(Engine::KeyValueStore& store) { _store = &store; }

    // Fills the new result box (place, points, the last used name) and the rows around it. The table's
    // record and theme are taken as they are now, so the entry goes where its place was read from.
    void ShowScores(const std::shared_ptr<GameInfo>& gameInfo, const std::vector<ScoreEntry>& scoreList,
                    std::int32_t newScore, std::int32_t newPlace);
    // The entry the result would store now; it stores nothing.
    ScoreEntry GetNewScoreEntry() const;
    // Stores the entry now, with the name typed so far, and leaves the input's listeners: the result stays
    // up. Once per ShowScores; a later SubmitScore only brings the name typed by then into that entry.
    void StoreScore();
    // Stores the entry (or renames the one StoreScore stored) and the typed name as the last used one,
    // once per ShowScores, and removes every listener of the name input's selection.
    void SubmitScore();
    // What was written to the table, as it stands there; none before StoreScore or SubmitScore.
    const std::optional<ScoreEntry>& StoredEntry() const { return _stored; }

    Engine::Event<>* OnInputSelect() const;
    Engine::RectTransform* NewResultBoxTransform() const;

    Engine::Ref<UI::NewResultBox> newResultBox;

protected:
    virtual void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) = 0;
    // Shows stored entry `index` in the row with place `place`, or hides the row when the table is too short.
    static void ShowRow(const Engine::Ref<UI::ScoreEntryView>& row, const std::vector<ScoreEntry>& scoreList,
                        std::size_t index, std::int32_t place);

private:
    std::string TypedName() const;
    void WriteEntry();

    Engine::KeyValueStore* _store = nullptr;
    std::optional<GameInfo> _gameInfo;
    Theme _theme = Theme::None;
    // What StoreScore or SubmitScore wrote, as it stands in the table.
    std::optional<ScoreEntry> _stored;
    bool _submitted = false;
    std::int32_t _newScore = 0;
};

// A new best: the old first and second follow it.
class HighscorePlacementHelper : public ResultPlacementHelperBase {
public:
    Engine::Ref<UI::ScoreEntryView> _2nd, _3rd;

protected:
    void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) override;
};

class SecondPlacementHelper : public ResultPlacementHelperBase {
public:
    Engine::Ref<UI::ScoreEntryView> _1st, _3rd;

protected:
    void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) override;
};

class ThirdPlacementHelper : public ResultPlacementHelperBase {
public:
    Engine::Ref<UI::ScoreEntryView> _1st, _2nd, _4th;

protected:
    void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) override;
};

// Behind every stored entry: the best and the last stored one.
class LastPlacementHelper : public ResultPlacementHelperBase {
public:
    Engine::Ref<UI::ScoreEntryView> _1st, _2ndLast;

protected:
    void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) override;
};

// Further down with stored entries behind it: the best and the neighbours on either side.
class DefaultPlacementHelper : public ResultPlacementHelperBase {
public:
    Engine::Ref<UI::ScoreEntryView> _1st, _beforeNew, _afterNew;

protected:
    void ShowScoreList(const std::vector<ScoreEntry>& scoreList, std::int32_t newPlace) override;
};

}
