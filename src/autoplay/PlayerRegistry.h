#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quillet::Autoplay {

// The autoplayers of the games by catalogue id. A player is a component that plays through simulated
// pointer input; its factory adds it to the root object of the game scene.
class PlayerRegistry {
public:
    using Factory = std::function<void(Engine::GameObject& gameRoot)>;

    // This function completely overwrites a player registered for the same game.
    void Register(std::string gameId, Factory factory);
    bool Has(const std::string& gameId) const { return _players.contains(gameId); }
    // False when the game has no player.
    bool Attach(const std::string& gameId, Engine::GameObject& gameRoot) const;

private:
    std::map<std::string, Factory> _players;
};

}
