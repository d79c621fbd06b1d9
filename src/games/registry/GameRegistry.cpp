/*
 * Keeps the list of playable games and answers lookups by id. BuiltIn fills one shared registry on
 * first use, and RegisterScenes then runs each entry's own registration against the scene manager
 * and assets. The id is the key: lookups are linear, and Add keeps it unique.
 */
#include "games/registry/GameRegistry.h"

#include "games/bookworm/BookwormAutoPlayer.h"
#include "games/bookworm/BookwormScene.h"
#include "games/memory/MemoryAutoPlayer.h"
#include "games/memory/MemoryScene.h"
#include "games/speedreading/SpeedReadingAutoPlayer.h"
#include "games/speedreading/SpeedReadingScene.h"
#include "games/syllablebridge/SyllableBridgeAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeScene.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridScene.h"

#include <algorithm>

namespace Quillet::Games {

// The function-local static is built once, on the first call, and the const reference keeps
// callers from adding to it. The order of the Add calls is the order Ids and Entries report.
const GameRegistry& GameRegistry::BuiltIn() {
    static const GameRegistry games = [] {
        GameRegistry registry;
        registry.Add({WordGrid::SCENE_NAME, WordGrid::Register, WordGrid::AddAutoPlayer});
        registry.Add({Bookworm::SCENE_NAME, Bookworm::Register, Bookworm::AddAutoPlayer});
        registry.Add({SyllableBridge::SCENE_NAME, SyllableBridge::Register, SyllableBridge::AddAutoPlayer});
        registry.Add({SpeedReading::SCENE_NAME, SpeedReading::Register, SpeedReading::AddAutoPlayer});
        registry.Add({Memory::SCENE_NAME, Memory::Register, Memory::AddAutoPlayer});
        return registry;
    }();
    return games;
}

void GameRegistry::Add(GameEntry entry) {
    // A replaced entry keeps its old position in the list.
    auto same = std::ranges::find(_entries, entry.id, &GameEntry::id);
    if (same != _entries.end())
        *same = std::move(entry);
    else
        _entries.push_back(std::move(entry));
}

// The pointer aims into the vector, so a later Add may invalidate it. An unknown id gives null.
const GameEntry* GameRegistry::Find(std::string_view id) const {
    auto found = std::ranges::find(_entries, id, &GameEntry::id);
    return found == _entries.end() ? nullptr : &*found;
}

std::vector<std::string> GameRegistry::Ids() const {
    std::vector<std::string> ids;
    for (const GameEntry& entry : _entries) ids.push_back(entry.id);
    return ids;
}

void GameRegistry::RegisterScenes(Engine::SceneManager& scenes, Engine::Assets& assets) const {
    // Calling an empty std::function throws, so an entry without a registration is skipped.
    for (const GameEntry& entry : _entries)
        if (entry.registerScene) entry.registerScene(scenes, assets);
}

}
