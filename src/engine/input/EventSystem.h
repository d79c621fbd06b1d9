#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine {

class GameObject;

// Turns pointer input into UI events. A press goes to the nearest IPointerDownHandler from the hit
// graphic upwards (or, failing one, the nearest click handler); release, click and the drag events go
// to the objects found at the press. Enter and exit go to every object between the old and the new
// hovered object and their common ancestor. Touch pointers hover only while down.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one the input phase feeds; the most recently created one that is still alive.
    static EventSystem* Current();

    // Distance in screen pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    // How canvas units map to screen pixels; the platform pump keeps it up to date.
    void SetScreenScale(float pixelsPerUnit, float screenHeightPixels);
    float pixelsPerUnit() const { return _pixelsPerUnit; }

    void Process(const PointerInput& pointer);
    // Re-raycasts the pointers that did not move, so enter and exit follow objects moving under them.
    void RefreshHover();
    // Ends every press and drag without clicks and leaves every hovered object (focus loss).
    void CancelAll();

    // The object hovered by the pointer (mouse: -1), or nullptr.
    GameObject* hoveredObject(int pointerId = -1) const;
    bool IsPointerOverGameObject(int pointerId = -1) const { return hoveredObject(pointerId) != nullptr; }
    // The state of a pointer that is down or hovering, or nullptr.
    const PointerEventData* pointerData(int pointerId) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
        // What the previous press went to, for counting double taps.
        Ref<GameObject> lastPress;
        bool pressed = false;
    };

    GameObject* Target(Vec2 position) const;
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void UpdateHover(Pointer& pointer, GameObject* target);
    void ExitAll(Pointer& pointer);
    void SetPosition(Pointer& pointer, Vec2 position);

    std::map<int, Pointer> _pointers;
    float _pixelsPerUnit = 1;
    float _screenHeight = 1080;
};

}
