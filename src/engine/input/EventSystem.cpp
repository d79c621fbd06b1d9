/*
 * Takes each pointer through hover, press, drag and release, and calls the handler components of
 * the objects involved. Process finds or creates the pointer's record, updates its position and
 * hands it to Press, Move or Release. Press picks the objects for the rest of the gesture, Move
 * starts and feeds the drag, and Release sends the closing events and clears that state. Objects
 * remembered between calls are held as Ref, because handlers may destroy them.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TextInputFocus.h"

#include <algorithm>

namespace Engine {

namespace {

EventSystem* current = nullptr;
constexpr float DOUBLE_CLICK_SECONDS = 0.3f;

GameObject* Parent(const GameObject* object) {
    RectTransform* parent = object->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    // Handlers are found by interface, so a cross-cast to Component is needed to read the enabled
    // state. An object with only disabled handlers does not count, and the search goes on to its
    // parent.
    for (Handler* handler : object.GetComponents<Handler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object, from `from` upwards, with an enabled component implementing the handler.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* object = from; object; object = Parent(object)) {
        if (HasHandler<Handler>(*object)) return object;
    }
    return nullptr;
}

// One of the three interfaces is enough. An object that only implements IBeginDragHandler
// therefore takes the drag and keeps it from its ancestors.
GameObject* FindDragHandler(GameObject* from) {
    for (GameObject* object = from; object; object = Parent(object)) {
        if (HasHandler<IDragHandler>(*object) || HasHandler<IBeginDragHandler>(*object) ||
            HasHandler<IEndDragHandler>(*object))
            return object;
    }
    return nullptr;
}

// Calls every enabled handler on the object; handlers may destroy anything, so each is re-checked.
template <class Handler, class Call>
void Execute(GameObject* target, Call call) {
    if (!target || !target->activeInHierarchy()) return;
    // The list is complete before the first call, so a component added by a handler is not called
    // in this round.
    std::vector<Ref<Handler>> handlers;
    for (Handler* handler : target->GetComponents<Handler>()) handlers.emplace_back(handler);
    for (const Ref<Handler>& ref : handlers) {
        Handler* handler = ref.Get();
        auto* component = dynamic_cast<Component*>(handler);
        if (handler && component && component->isActiveAndEnabled()) call(*handler);
    }
}

// Runs from the deepest object upwards and leaves `stop` out; a null `stop` takes the chain up to
// the root.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* from, const GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* object = from; object && object != stop; object = Parent(object)) chain.emplace_back(object);
    return chain;
}

}

EventSystem::EventSystem() { current = this; }

EventSystem::~EventSystem() {
    // An older instance going away must not clear the pointer to a newer one.
    if (current == this) current = nullptr;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::SetScreenScale(float pixelsPerUnit, float screenHeightPixels) {
    _pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    _screenHeight = screenHeightPixels;
}

// A hit inside a non-interactable canvas group still blocks what lies behind it, but reaches nobody.
GameObject* EventSystem::Target(Vec2 position) const {
    Graphic* hit = GraphicRaycaster::Raycast(position);
    return hit && CanvasGroup::AllowsInteraction(hit->gameObject()) ? &hit->gameObject() : nullptr;
}

void EventSystem::SetPosition(Pointer& pointer, Vec2 position) {
    PointerEventData& data = pointer.data;
    // Must come before the new position is stored, as it needs the previous one.
    data.delta = position - data.position;
    data.position = position;
    // Canvas y points up and screen y down. With 2 pixels per unit and a height of 1080, {100, 40}
    // becomes {200, 1000}.
    data.screenPosition = {position.x * _pixelsPerUnit, _screenHeight - position.y * _pixelsPerUnit};
}

void EventSystem::Process(const PointerInput& input) {
    if (input.pointerId == -2 || input.pointerId == -3) return;
    const bool touch = input.pointerId >= 0;
    auto found = _pointers.find(input.pointerId);
    if (found == _pointers.end()) {
        // A finger exists for the event system only from its press on.
        if (touch && input.action != PointerAction::Down) return;
        found = _pointers.emplace(input.pointerId, Pointer()).first;
        found->second.data.pointerId = input.pointerId;
        // Starting at the input position makes the first delta zero instead of a jump from the
        // origin.
        found->second.data.position = input.position;
    }
    Pointer& pointer = found->second;
    SetPosition(pointer, input.position);
    switch (input.action) {
        case PointerAction::Down:
            // A repeated Down during a press is ignored, so the objects chosen at the first one
            // stay in place.
            if (!pointer.pressed) Press(pointer);
            break;
        case PointerAction::Move:
            Move(pointer);
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (pointer.pressed) Release(pointer, input.action == PointerAction::Cancel);
            // Only after Release, which still works on this record.
            if (touch) _pointers.erase(input.pointerId);
            break;
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Held as Ref because the hover handlers called below may destroy the target before it is used
    // again.
    Ref<GameObject> target = Target(data.position);
    TextInputFocus::NotifyPointerDown(target.Get());
    UpdateHover(pointer, target.Get());

    pointer.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    data.used = false;
    data.delta = {};
    data.pressPosition = data.position;
    data.rawPointerPress = target;

    Ref<GameObject> press = FindHandler<IPointerDownHandler>(target.Get());
    Execute<IPointerDownHandler>(press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler, the nearest click handler becomes the press object, so that Release
    // can match it for the click.
    if (!press) press = FindHandler<IPointerClickHandler>(target.Get());

    const float now = Time::unscaledTime();
    // Measured from press to press in unscaled time, so it also works while the game is paused.
    // Presses on one object at 1.0, 1.2 and 1.6 s count 1, 2 and 1, as the last gap is 0.4 s.
    const bool again = press && press == pointer.lastPress && now - data.clickTime < DOUBLE_CLICK_SECONDS;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    pointer.lastPress = press;
    data.pointerPress = press;
    data.pointerDrag = FindDragHandler(target.Get());
}

void EventSystem::Move(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    UpdateHover(pointer, Target(data.position));
    if (!pointer.pressed || !data.pointerDrag) return;

    if (!data.dragging) {
        // Measured from the press position, so slow movement adds up. At 2 pixels per unit and the
        // default threshold of 10, 4 units (8 pixels) still wait and 5 units start the drag.
        const float pixels = Vec2::Distance(data.position, data.pressPosition) * _pixelsPerUnit;
        if (pixels < dragThreshold) return;
        data.dragging = true;
        data.eligibleForClick = false;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // When a parent takes the drag, such as a list around a button, the pressed object gets
        // its pointer-up now. Clearing it keeps Release from sending a second one.
        if (!(data.pointerPress == data.pointerDrag)) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Also reached by the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag.
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, bool cancelled) {
    PointerEventData& data = pointer.data;
    Ref<GameObject> press = data.pointerPress;
    Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (!cancelled && data.eligibleForClick && press) {
        // Raycasts again, so a click needs the pointer to be released over the press object or a
        // descendant whose nearest click handler it is.
        GameObject* clickHandler = FindHandler<IPointerClickHandler>(Target(data.position));
        if (clickHandler && press.Get() == clickHandler)
            Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    // Reset only after the events above, whose handlers still read the drag and press state from
    // data.
    pointer.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    if (cancelled || data.pointerId >= 0)
        ExitAll(pointer);
    else
        UpdateHover(pointer, Target(data.position));
}

void EventSystem::UpdateHover(Pointer& pointer, GameObject* target) {
    PointerEventData& data = pointer.data;
    GameObject* old = data.pointerEnter.Get();
    if (old && target == old) return;
    // The old object may also be gone because it was destroyed while its ancestors are still
    // listed as hovered. ExitAll clears those, and the target's whole chain is then entered
    // afresh.
    if (!old || !target) {
        ExitAll(pointer);
        if (!target) return;
    }
    // Objects that stay hovered (the common ancestors) get neither exit nor enter.
    GameObject* common = nullptr;
    // Moving from button A to button B in one panel finds the panel: A is left, B is entered, and
    // the list goes from A, panel to B, panel.
    for (GameObject* object = target; object && !common; object = Parent(object)) {
        if (std::find(pointer.hovered.begin(), pointer.hovered.end(), Ref<GameObject>(object)) != pointer.hovered.end())
            common = object;
    }
    std::vector<Ref<GameObject>> leaving = ChainUpTo(old, common);
    std::vector<Ref<GameObject>> entering = ChainUpTo(target, common);
    std::erase_if(pointer.hovered, [&](const Ref<GameObject>& ref) {
        return std::find(leaving.begin(), leaving.end(), ref) != leaving.end();
    });
    // Set before the exit calls, so a handler that asks for the hovered object already gets the
    // new one.
    data.pointerEnter = target;
    for (const Ref<GameObject>& object : leaving)
        Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Deepest first, so that leaving everything exits children before their parents.
    pointer.hovered.insert(pointer.hovered.begin(), entering.begin(), entering.end());
    for (const Ref<GameObject>& object : entering)
        Execute<IPointerEnterHandler>(object.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ExitAll(Pointer& pointer) {
    // Emptied before the handlers run, so a nested call finds nothing left to exit a second time.
    std::vector<Ref<GameObject>> leaving = std::exchange(pointer.hovered, {});
    pointer.data.pointerEnter = nullptr;
    for (const Ref<GameObject>& object : leaving)
        Execute<IPointerExitHandler>(object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
}

void EventSystem::RefreshHover() {
    for (auto& [id, pointer] : _pointers) {
        if (id == -1 || pointer.pressed) UpdateHover(pointer, Target(pointer.data.position));
    }
}

void EventSystem::CancelAll() {
    for (auto& [id, pointer] : _pointers) {
        if (pointer.pressed)
            Release(pointer, true);
        else
            ExitAll(pointer);
    }
    // Erased after the loop, since removing entries inside it would invalidate the iteration. The
    // mouse record stays, and its last position lets RefreshHover pick up the hover again.
    std::erase_if(_pointers, [](const auto& entry) { return entry.first >= 0; });
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : found->second.data.pointerEnter.Get();
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto found = _pointers.find(pointerId);
    // Points into the map, whose entries do not move; it stays valid until the record is erased,
    // for a touch when it lifts or is cancelled.
    return found == _pointers.end() ? nullptr : &found->second.data;
}

}
