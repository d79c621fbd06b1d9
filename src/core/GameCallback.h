#pragma once

#include <functional>
#include <utility>

namespace Quillet::Games {

// A callback handed to a game controller. Its identity is its owner: registering a callback of the same
// owner again replaces nothing, so a controller never calls one listener twice.
template <class... Args>
struct GameCallback {
    const void* owner = nullptr;
    std::function<void(Args...)> invoke;

    template <class T, class M>
    static GameCallback Of(T* target, M method)
    {
        return {target, [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }};
    }
};

}
