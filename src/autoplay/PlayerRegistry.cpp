/*
 * Keeps one factory per game id; Attach runs it on the game's root object, or returns false for an
 * unknown id.
 */
#include "autoplay/PlayerRegistry.h"

namespace Quillet::Autoplay {

void PlayerRegistry::Register(std::string gameId, Factory factory)
{
    _players[std::move(gameId)] = std::move(factory);
}

bool PlayerRegistry::Attach(const std::string& gameId, Engine::GameObject& gameRoot) const
{
    auto found = _players.find(gameId);
    if (found == _players.end()) return false;
    found->second(gameRoot);
    return true;
}

}
