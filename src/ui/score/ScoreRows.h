#pragma once

#include "core/ScoreEntry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Quillet::UI {

struct ScoreRow {
    ScoreEntry entry;
    // The result not stored yet, marked in its row.
    bool isNew = false;
};

// A highscore row of this size for a vertical list: place, name, date and points on a background that
// alternates by row, and a star marking a new result. Copies start inactive.
Engine::PrefabPtr ScoreRowTemplate(Engine::Vec2 size, int fontSize);

// Replaces the rows under `list` with one copy of `rowTemplate` per entry, in the given order, placed
// "1.", "2.", …
void ShowScoreRows(Engine::RectTransform* list, const Engine::PrefabPtr& rowTemplate, const std::vector<ScoreRow>& rows);

}
