#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

// Value id of an Object: slot index + generation. Generation 0 is the null handle. A handle never
// becomes valid again once its object is destroyed, because the slot's generation moves on.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    friend constexpr bool operator==(ObjectHandle a, ObjectHandle b) = default;
    friend constexpr bool operator<(ObjectHandle a, ObjectHandle b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

}  // namespace Engine

template <>
struct std::hash<Engine::ObjectHandle> {
    std::size_t operator()(Engine::ObjectHandle h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t(h.generation) << 32) | h.index);
    }
};
