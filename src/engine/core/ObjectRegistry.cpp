/*
 * Maps handles to live objects and delays freeing their memory while callbacks run. Register and
 * Unregister manage the slots, while Bury collects dead objects that ReleaseBuried deletes once
 * the callback depth is back to zero.
 */
#include "engine/core/ObjectRegistry.h"

#include <cassert>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct RegistryState {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so no live handle is all zero
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
    int depth = 0;
    std::vector<Object*> buried;
    bool releasing = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

}  // namespace

ObjectHandle ObjectRegistry::Register(Object* object) {
    RegistryState& s = State();
    std::uint32_t index;
    if (!s.freeSlots.empty()) {
        // Freed slots are reused with their raised generation. If the first object had {1, 1}, the
        // next one after its removal gets {1, 2}, and the old handle no longer matches.
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.slots.size());
        s.slots.push_back(Slot{});
    }
    s.slots[index].object = object;
    ++s.live;
    return ObjectHandle{index, s.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectHandle handle) {
    RegistryState& s = State();
    if (handle.IsNull() || handle.index >= s.slots.size()) return;
    Slot& slot = s.slots[handle.index];
    // A second call for the same handle ends here, so the slot is not freed twice and a new
    // occupant stays untouched.
    if (slot.generation != handle.generation || slot.object == nullptr) return;
    slot.object = nullptr;
    // Generation 0 is reserved for the null handle.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    s.freeSlots.push_back(handle.index);
    --s.live;
}

Object* ObjectRegistry::Find(ObjectHandle handle) {
    RegistryState& s = State();
    if (handle.index >= s.slots.size()) return nullptr;
    const Slot& slot = s.slots[handle.index];
    // The null handle finds nothing, since generations start at 1.
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::liveCount() { return State().live; }

void ObjectRegistry::Bury(Object* object) {
    State().buried.push_back(object);
    ReleaseBuried();
}

void ObjectRegistry::ReleaseBuried() {
    RegistryState& s = State();
    // The releasing flag turns away nested calls from destructors; the loop below picks up what
    // they buried.
    if (s.depth > 0 || s.releasing) return;
    s.releasing = true;
    // Destructors may bury more objects; keep going until none are left.
    while (!s.buried.empty()) {
        // Swapped out first, because a destructor that buries an object would otherwise change the
        // vector during the loop.
        std::vector<Object*> batch;
        batch.swap(s.buried);
        for (Object* o : batch) delete o;
    }
    s.releasing = false;
}

void ObjectRegistry::EnterCallback() { ++State().depth; }

void ObjectRegistry::LeaveCallback() {
    RegistryState& s = State();
    assert(s.depth > 0);
    // Scopes nest: at depth 2 the inner exit leaves 1 and frees nothing, and the outer exit
    // reaches 0 and releases.
    if (--s.depth == 0) ReleaseBuried();
}

int ObjectRegistry::callbackDepth() { return State().depth; }

}  // namespace Engine
