#pragma once

#include "games/shared/GameEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Assets;
class SceneManager;
}

namespace Quillet::Games {

// The games a build can play, by catalogue id, in the order they were added. The program, the menus,
// the build (through the list the registry test holds it to) and the tests read it; the catalogue gives
// titles and grades.
class GameRegistry {
public:
    // Every game of this build.
    static const GameRegistry& BuiltIn();

    // An entry with the same id is replaced.
    void Add(GameEntry entry);
    const GameEntry* Find(std::string_view id) const;
    const std::vector<GameEntry>& Entries() const { return _entries; }
    std::vector<std::string> Ids() const;
    // The scene and the design assets of every game.
    void RegisterScenes(Engine::SceneManager& scenes, Engine::Assets& assets) const;

private:
    std::vector<GameEntry> _entries;
};

}
