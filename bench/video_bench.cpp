/*
 * Times playing a video clip frame by frame: decode, then draw as a textured quad. An external
 * ffmpeg first writes the clip into a folder named after the process, and the decoder reads it
 * from there. If the clip, the decoder or the renderer is not available, the benchmark is skipped
 * and the folder removed.
 */
#include "engine/render/RenderTypes.h"
#include "engine/render/SdlRenderer.h"
#include "engine/video/VideoDecoder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// These have to agree with the size written out in the ffmpeg command, or the picture would be
// scaled while drawing.
constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;

// A 10 s test pattern at 640 × 360, 25 frames per second, H.264 as the tutorial clips are.
fs::path MakeClip(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path file = dir / "muster.mp4";
    // 25 frames per second for 10 s make 250 frames. The quotes keep a temporary path with spaces
    // in one argument.
    const std::string command =
        "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc2=s=640x360:r=25:d=10 "
        "-c:v libx264 -pix_fmt yuv420p '" +
        file.string() + "'";
    // An empty path reports failure, for instance when ffmpeg is not installed or lacks libx264.
    return std::system(command.c_str()) == 0 ? file : fs::path();
}

// Decoding one frame into RGBA and drawing it on a headless software renderer (which uploads it).
void BM_DecodeAndUploadFrame_640x360(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("quillet-video-bench-" + std::to_string(::getpid()));
    const fs::path clip = MakeClip(dir);
    VideoDecoder decoder;
    SdlRendererOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.headless = true;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Create(options);
    // The order matters: an empty clip path ends the check before the decoder tries to open it.
    if (clip.empty() || !decoder.Open(clip) || renderer == nullptr) {
        state.SkipWithError("no clip, decoder or renderer");
        fs::remove_all(dir);
        return;
    }
    const RenderVertex quad[4] = {{0, 0, 255, 255, 255, 255, 0, 0},
                                  {WIDTH, 0, 255, 255, 255, 255, 1, 0},
                                  {WIDTH, HEIGHT, 255, 255, 255, 255, 1, 1},
                                  {0, HEIGHT, 255, 255, 255, 255, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        std::optional<VideoFrame> frame = decoder.Next();
        // At the end of the clip the decoder yields no frame, so playback returns to the start.
        // That iteration also pays for the seek, about once in 250.
        if (!frame) {
            decoder.Seek(0.0);
            frame = decoder.Next();
        }
        renderer->BeginFrame(0, 0, 0);
        renderer->DrawTriangles(frame->texture, quad, 4, indices, 6);
        renderer->EndFrame();
    }
    state.SetItemsProcessed(state.iterations());
    fs::remove_all(dir);
}
BENCHMARK(BM_DecodeAndUploadFrame_640x360)->Unit(benchmark::kMillisecond);

}  // namespace
