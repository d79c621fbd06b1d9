#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace Engine {

class GameObject;

// What the event system knows about one pointer (mouse or finger) when it sends an event.
// Positions are in canvas units of the root canvas (world space, y up); screen positions in pixels.
struct PointerEventData {
    // Mouse buttons are -1 (left), -2 (right), -3 (middle); fingers count from 0.
    int pointerId = -1;
    Vec2 position;
    Vec2 delta;           // movement since the previous event of this pointer
    Vec2 pressPosition;   // where the current press started
    Vec2 screenPosition;  // pixels, origin top-left
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last click

    Ref<GameObject> pointerEnter;     // object under the pointer that received enter
    Ref<GameObject> pointerPress;     // object that received the press (the handler's object)
    Ref<GameObject> rawPointerPress;  // object hit by the press, handler or not
    Ref<GameObject> pointerDrag;      // object receiving drag events

    // A handler may mark the event used; the sender can stop looking for further handlers.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace Engine
