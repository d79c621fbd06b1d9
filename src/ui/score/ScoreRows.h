#pragma once

#include "core/ScoreEntry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Vec2.h"

namespace Quillet::UI {

struct ScoreRow {
    ScoreEntry entry;
    // The result not stored yet, marked in its row.
    bool isNew = false;
};

// A highscore row of this size for a vertical list: place, name, date and points on a background that
// alternates by row, and a star marking a new result. Copies start inactive.
Engine::PrefabPtr ScoreRowTemplate(Engine::Vec2 size, int fontSize);

}
