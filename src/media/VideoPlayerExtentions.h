#pragma once

#include <functional>

namespace Engine {
class VideoPlayer;
}

namespace Brambly::Media {

class VideoPlayerExtentions {
public:
    // Stops the player and plays it up to its first ready frame, then pauses there and calls `callback`
    // (if any): the first frame shows, paused. The player's frame-ready setting is restored.
    static void StopAndRewind(Engine::VideoPlayer& player, std::function<void()> callback);
};

}  // namespace Brambly::Media
