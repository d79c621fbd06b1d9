/*
 * Keeps the list of playable games and passes their hooks to the engine. The entries sit in a
 * plain vector searched by id, which keeps their order.
 */
#include "games/registry/GameRegistry.h"

#include "engine/assets/Assets.h"
#include "engine/core/SceneManager.h"
#include "games/bookworm/BookwormScene.h"
#include "games/memory/MemoryScene.h"
#include "games/speedreading/SpeedReadingScene.h"
#include "games/syllablebridge/SyllableBridgeScene.h"
#include "games/wordgrid/WordGridScene.h"

#include <algorithm>

namespace Quillet::Games {

const GameRegistry& GameRegistry::BuiltIn() {
    // Built on the first call and const from then on, so pointers that Find returns from it stay
    // valid.
    static const GameRegistry games = [] {
        GameRegistry registry;
        registry.Add(WordGrid::Entry());
        registry.Add(Bookworm::Entry());
        registry.Add(SyllableBridge::Entry());
        registry.Add(SpeedReading::Entry());
        registry.Add(Memory::Entry());
        return registry;
    }();
    return games;
}

void GameRegistry::Add(GameEntry entry) {
    // Replacing in place keeps the position: A, B and then a new A give new A, B. Appending may
    // reallocate the vector and invalidate pointers from Find.
    auto same = std::ranges::find(_entries, entry.id, &GameEntry::id);
    if (same != _entries.end())
        *same = std::move(entry);
    else
        _entries.push_back(std::move(entry));
}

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
    for (const GameEntry& entry : _entries) {
        // Either hook may be unset; the entry then misses only that half.
        if (entry.registerDesigns) entry.registerDesigns(assets.Prefabs());
        if (entry.buildScene) scenes.RegisterScene(entry.id, entry.buildScene);
    }
}

}
