/*
 * Keeps a socket's identifier and names its game object after it.
 */
#include "puzzle/PuzzleSocket.h"

#include "engine/core/GameObject.h"

namespace Quillet::Puzzle {

void PuzzleSocket::Initialize(std::string identifier) {
    _identifier = std::move(identifier);
    gameObject().SetName(_identifier + "_Socket");
}

}
