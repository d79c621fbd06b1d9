#include "media/VideoPlayerExtentions.h"

#include <cstdint>
#include <memory>

#include "engine/video/VideoPlayer.h"

namespace Brambly::Media {
namespace {

struct Rewind {
    bool sentFrameReadyEvents = false;
    std::function<void()> callback;
};

}  // namespace

void VideoPlayerExtentions::StopAndRewind(Engine::VideoPlayer& player, std::function<void()> callback) {
    auto rewind = std::make_shared<Rewind>(Rewind{player.sendFrameReadyEvents(), std::move(callback)});
    player.Stop();
    player.SetSendFrameReadyEvents(true);
    // Keyed by its own state, so several rewinds in flight never remove each other.
    player.frameReady.AddOnce(rewind.get(), [rewind](Engine::VideoPlayer& p, std::int64_t) {
        p.SetSendFrameReadyEvents(rewind->sentFrameReadyEvents);
        p.Pause();
        if (rewind->callback) rewind->callback();
    });
    player.Play();
}

}  // namespace Brambly::Media
