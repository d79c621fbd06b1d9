#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Assets;
class GameObject;
class SceneManager;
}

namespace Quillet::Games {

// One playable game: its catalogue id (also its scene's name), how its scene is registered, and how its
// autoplayer joins a run.
struct GameEntry {
    std::string id;
    // Registers the scene and the design assets it loads.
    std::function<void(Engine::SceneManager&, Engine::Assets&)> registerScene;
    // Adds the component that plays the game like a child to the root object of its scene; empty for a
    // game without one.
    std::function<void(Engine::GameObject& gameRoot)> addAutoPlayer;
};

// The games a build can play, by catalogue id, in the order they were added. The program, the menus and
// the tests read it; the catalogue gives titles and grades.
class GameRegistry {
public:
    // Every game of this build.
    static const GameRegistry& BuiltIn();

    // An entry with the same id is replaced.
    void Add(GameEntry entry);
    const GameEntry* Find(std::string_view id) const;
    const std::vector<GameEntry>& Entries() const { return _entries; }
    std::vector<std::string> Ids() const;
    void RegisterScenes(Engine::SceneManager& scenes, Engine::Assets& assets) const;

private:
    std::vector<GameEntry> _entries;
};

}
