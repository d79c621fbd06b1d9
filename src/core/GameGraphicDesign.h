#pragma once

#include <string>

namespace Quillet {

// One graphic design (content set) of a game; its id names the design asset and the content data.
struct GameGraphicDesign {
    std::string id;
    std::string title;

    bool operator==(const GameGraphicDesign&) const = default;
};

}
