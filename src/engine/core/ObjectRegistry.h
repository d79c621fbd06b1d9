#pragma once

#include <cstddef>

#include "engine/core/ObjectHandle.h"

namespace Engine {

class Object;

// Process-wide table of live objects behind ObjectHandle. Main thread only.
// Destroyed objects leave the table at once (handles read empty); their memory is released only when no
// engine callback is on the stack any more, so code that destroys its own object never runs on freed memory.
class ObjectRegistry {
public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);
    static Object* Find(ObjectHandle handle);
    static bool IsAlive(ObjectHandle handle) { return Find(handle) != nullptr; }
    static std::size_t liveCount();

    // Hands memory of a destroyed object to the registry, released at the next safe point.
    static void Bury(Object* object);
    // Frees buried objects now unless a callback scope is open.
    static void ReleaseBuried();

    static void EnterCallback();
    static void LeaveCallback();
    static int callbackDepth();
};

// RAII scope around code that calls into game code; memory of objects destroyed inside stays valid
// until the outermost scope ends.
class CallbackScope {
public:
    CallbackScope() { ObjectRegistry::EnterCallback(); }
    ~CallbackScope() { ObjectRegistry::LeaveCallback(); }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

}  // namespace Engine
