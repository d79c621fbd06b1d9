#include "engine/render/WindowFrameClock.h"

#include <SDL.h>

#include <thread>

#include "engine/render/FrameChangeFilter.h"

namespace Engine {

FrameClock::TimePoint WindowFrameClock::Now() { return std::chrono::steady_clock::now(); }

void WindowFrameClock::WaitUntil(TimePoint deadline) {
    if (_frames.LastFramePresented()) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Now()).count();
    // Leaves the event in the queue for the frame's input pass.
    if (left > 0) SDL_WaitEventTimeout(nullptr, int(left));
}

}  // namespace Engine
