#pragma once

#include <cstdint>

namespace Engine {

// Names a started routine; stays a harmless value after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    std::uint64_t id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

}  // namespace Engine
