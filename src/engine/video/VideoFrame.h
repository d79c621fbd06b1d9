#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Texture.h"

namespace Engine {

// One decoded picture of a clip, RGBA, at its presentation time from the clip's start.
struct VideoFrame {
    double time = 0.0;
    std::int64_t index = 0;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
