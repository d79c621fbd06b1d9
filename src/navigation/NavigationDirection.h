#pragma once

#include "navigation/EnumRange.h"

#include <cstdint>

namespace Brambly::Library::Navigation {

// Forward pushes onto the screen stack, Back pops, Detached opens or closes outside the stack.
enum class NavigationDirection : std::int32_t {
    Forward = 0,
    Back = 1,
    Detached = 2,
};

template <>
struct EnumRange<NavigationDirection> {
    static constexpr NavigationDirection first = NavigationDirection::Forward;
    static constexpr NavigationDirection last = NavigationDirection::Detached;
};

}
