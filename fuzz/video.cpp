// Video clips: the demuxers the app ships and their decoders.
#include "engine/video/VideoDecoder.h"

#include "FuzzSupport.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstdlib>

namespace {
const Fuzz::Scratch scratch;
// Enough to reach the decoding of later frames and a seek, few enough to keep each input quick.
constexpr int MAX_FRAMES = 12;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The demuxer goes by the content, not by the name.
    const std::filesystem::path file = scratch.Write("clip.mp4", Fuzz::Text(data, size));
    Engine::VideoDecoder decoder;
    if (!decoder.Open(file)) return 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            std::optional<Engine::VideoFrame> frame = decoder.Next();
            if (!frame) break;
            const Engine::Texture& picture = *frame->texture;
            if (picture.Pixels().size() !=
                static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4) {
                std::abort();
            }
        }
        if (!decoder.Seek(decoder.length() / 2)) break;
    }
    return 0;
}
