#pragma once

#include <string>

namespace Quillet::Games::WordGrid {

// A cell's column (0 = left) and row (0 = top).
struct Location {
    int x = 0;
    int y = 0;

    friend bool operator==(Location, Location) = default;
    std::string ToString() const { return std::to_string(x) + "x" + std::to_string(y); }
};

}
