#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/FramePhase.h"

namespace Engine {

class Application;

// One registration of AddSystem: detaches it when it goes (or on Detach()). Safe after the application
// has gone, and a registration that was replaced under the same key is left to its replacement.
class SystemHandle {
public:
    SystemHandle() = default;
    SystemHandle(SystemHandle&& o) noexcept;
    SystemHandle& operator=(SystemHandle&& o) noexcept;
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;
    ~SystemHandle() { Detach(); }

    void Detach();
    bool attached() const;

private:
    friend class Application;
    SystemHandle(std::weak_ptr<Application*> app, FramePhase phase, std::string key, std::uint64_t id)
        : _app(std::move(app)), _phase(phase), _key(std::move(key)), _id(id) {}

    std::weak_ptr<Application*> _app;
    FramePhase _phase = FramePhase::Update;
    std::string _key;
    std::uint64_t _id = 0;
};

}  // namespace Engine
