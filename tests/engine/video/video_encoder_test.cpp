/*
 * Sends generated pictures and a tone through the encoder and reads the result back with the
 * decoder. Write drives the encoder in the order open, add frames, set sound, finish, and gives up
 * at the first refusal. The tests compare two files made from the same input byte for byte, then
 * cover an odd width, an encoder dropped before it finished and one that was never opened.
 */
#include "engine/video/VideoEncoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

Texture Plain(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    return Texture(width, height, std::move(pixels));
}

class VideoEncoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("quillet-encoder-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Setting KEEP in the environment, to whatever value, leaves the written clips in the
        // folder for a look.
        if (!std::getenv("KEEP")) fs::remove_all(dir);
    }

    // One second of red, then one of blue, frames drawn at twice the file's size, with a tone.
    bool Write(const fs::path& file) {
        VideoEncoder encoder;
        VideoEncoderSettings settings{64, 48, 10, 30, 48000};
        if (!encoder.Open(file, settings)) return false;
        const Texture red = Plain(128, 96, 230, 20, 20);
        const Texture blue = Plain(128, 96, 20, 20, 230);
        // At 10 frames per second the 20 frames last two seconds, and the colour changes at frame
        // 10.
        for (int i = 0; i < 20; ++i)
            if (!encoder.AddFrame(i < 10 ? red : blue)) return false;
        std::vector<float> tone;
        // Each sample depends on its index alone, so both files of the comparison get the same
        // tone.
        for (int i = 0; i < 48000 * 2; ++i) tone.push_back(0.3f * float(std::sin(i * 0.03)));
        encoder.SetSound(std::move(tone));
        return encoder.Finish();
    }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
};

bool Reddish(const VideoFrame& frame) {
    // The pixel at x 32, y 24, the centre of a 64x48 picture; the fixed row length makes this
    // right for that width only.
    const std::uint8_t* p = frame.texture->Pixels().data() + (24 * 64 + 32) * 4;
    return p[0] > 180 && p[2] < 80;
}

TEST_F(VideoEncoderTest, WritesAClipTheDecoderPlaysAndTheSameEachTime) {
    const fs::path first = dir / "eins.mp4";
    const fs::path second = dir / "zwei.mp4";
    ASSERT_TRUE(Write(first));
    ASSERT_TRUE(Write(second));
    EXPECT_EQ(Bytes(first), Bytes(second)) << "the same frames give the same file";

    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(first)) << decoder.error();
    EXPECT_EQ(decoder.width(), 64);
    EXPECT_EQ(decoder.height(), 48);
    // One frame lasts 0.1 s, so the tolerance lets the reported length be off by one frame but not
    // by two.
    EXPECT_NEAR(decoder.length(), 2.0, 0.15);
    std::vector<bool> red;
    while (std::optional<VideoFrame> frame = decoder.Next()) red.push_back(Reddish(*frame));
    ASSERT_EQ(red.size(), 20u);
    EXPECT_TRUE(red.front());
    EXPECT_FALSE(red.back());
}

TEST_F(VideoEncoderTest, RefusesBadSettingsAndLeavesNoHalfFile) {
    VideoEncoder odd;
    EXPECT_FALSE(odd.Open(dir / "ungerade.mp4", VideoEncoderSettings{63, 48, 10, 30, 0}));
    EXPECT_FALSE(odd.error().empty());
    const fs::path abandoned = dir / "halb.mp4";
    {
        // The block ends the encoder's life without a call to Finish, which is the case under
        // test: the file must be gone afterwards.
        VideoEncoder encoder;
        ASSERT_TRUE(encoder.Open(abandoned, VideoEncoderSettings{64, 48, 10, 30, 0}));
        ASSERT_TRUE(encoder.AddFrame(Plain(64, 48, 0, 0, 0)));
    }
    EXPECT_FALSE(fs::exists(abandoned));
    VideoEncoder closed;
    EXPECT_FALSE(closed.AddFrame(Plain(64, 48, 0, 0, 0)));
}

}  // namespace
}  // namespace Engine
