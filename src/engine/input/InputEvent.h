#pragma once

#include "engine/core/Vec2.h"
#include "engine/input/KeyCode.h"

#include <string>
#include <variant>

namespace Engine {

enum class PointerAction { Down, Move, Up, Cancel };

// A mouse button or finger. Mouse buttons are -1 (left), -2 (right), -3 (middle), fingers count from 0.
// Mouse movement without a button is a Move of pointer -1.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    int pointerId = -1;
    Vec2 position;  // canvas units of the root canvas, y up
};

struct KeyInput {
    KeyCode key = KeyCode::None;
    bool down = true;
};

// Typed text as UTF-8.
struct TextInput {
    std::string utf8;
};

// The window gained or lost the input focus.
struct FocusInput {
    bool focused = true;
};

// Everything the platform or the simulator reports; both go through the same queue and the same code.
using InputEvent = std::variant<PointerInput, KeyInput, TextInput, FocusInput>;

}
