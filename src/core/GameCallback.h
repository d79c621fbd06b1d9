#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRegistry.h"

#include <functional>
#include <utility>

namespace Quillet::Games {

// A callback handed to a game controller. Its identity is its owner: registering a callback of the same
// owner again replaces the earlier one, so a controller never calls one listener twice. An owner that is an
// engine object is never called once it is destroyed. A callback without an owner is kept for the game's
// life.
template <class... Args>
struct GameCallback {
    const void* owner = nullptr;
    std::function<void(Args...)> invoke;

    template <class T, class M>
    static GameCallback Of(T* target, M method) {
        const Engine::ObjectHandle alive =
            target != nullptr ? Engine::detail::AliveHandleOf(target) : Engine::ObjectHandle{};
        return {target, [target, method, alive](Args... args) {
                    if (!alive.IsNull() && !Engine::ObjectRegistry::IsAlive(alive)) return;
                    (target->*method)(std::forward<Args>(args)...);
                }};
    }
};

}
