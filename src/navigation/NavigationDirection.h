#pragma once

#include <cstdint>

namespace Brambly::Library::Navigation {

// Forward pushes onto the screen stack, Back pops, Detached opens or closes outside the stack.
enum class NavigationDirection : std::int32_t {
    Forward = 0,
    Back = 1,
    Detached = 2,
};

}
