#pragma once

#include "engine/core/FrameClock.h"

namespace Engine {

class FrameChangeFilter;

// Paces a window: while frames change it holds the frame rate; after a frame that showed nothing new it waits
// for the window's next event instead, up to the same deadline, so a touch is answered at once and a still
// screen costs next to nothing.
class WindowFrameClock final : public FrameClock {
public:
    explicit WindowFrameClock(const FrameChangeFilter& frames) : _frames(frames) {}

    TimePoint Now() override;
    void WaitUntil(TimePoint deadline) override;

private:
    const FrameChangeFilter& _frames;
};

}  // namespace Engine
