#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Quillet::Puzzle {

// One cell of the board's 5 x 3 grid; its identifier is column then row ("12"), its object is named
// identifier + "_Socket" so a piece finds its own.
class PuzzleSocket : public Engine::Component {
public:
    void Initialize(std::string identifier);
    const std::string& Identifier() const { return _identifier; }

private:
    std::string _identifier;
};

}
