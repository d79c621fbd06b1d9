/*
 * Checks the finished word grid tutorial clips on disk, a long and a short one, against the same
 * expectations. Each clip is decoded to test its length, its size and that the picture changes
 * over time. Its subtitle file is then parsed and compared with the clip's length.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "media/SrtParser.h"

namespace Quillet::Recorder {
namespace {

namespace fs = std::filesystem;

const fs::path CLIPS = fs::path(QUILLET_ASSETS_DIR) / "LoadableAssets" / "IntroVideos";

// Mean difference per colour channel between two frames of the same size.
double Difference(const Engine::Texture& a, const Engine::Texture& b) {
    // Each fourth byte is alpha and is skipped, so a 2x2 texture with 16 bytes is averaged over 12
    // values. Both textures must have the same size, because q is indexed by the length of p, and
    // must not be empty, or the division is 0 by 0.
    double sum = 0.0;
    const std::vector<std::uint8_t>& p = a.Pixels();
    const std::vector<std::uint8_t>& q = b.Pixels();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(p[i]) - int(q[i]));
    return sum / double(p.size() / 4 * 3);
}

// The word grid's tutorials are recorded by the build from an autoplayed run.
TEST(RecordedTutorialTest, WordGridClipsShowTheGameMoving) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    for (const Case c : {Case{"WordGrid", 20.0, 30.0}, Case{"WordGrid_short", 8.0, 12.0}}) {
        SCOPED_TRACE(c.name);
        Engine::VideoDecoder decoder;
        ASSERT_TRUE(decoder.Open(CLIPS / (std::string(c.name) + ".mp4"))) << decoder.error();
        EXPECT_GE(decoder.length(), c.minSeconds);
        EXPECT_LE(decoder.length(), c.maxSeconds);
        EXPECT_LE(decoder.width(), 1280);
        EXPECT_LE(decoder.height(), 720);
        std::optional<Engine::VideoFrame> first = decoder.Next();
        ASSERT_TRUE(first);
        // Half the length is a time in seconds, so the check adapts to both clips.
        ASSERT_TRUE(decoder.Seek(decoder.length() / 2.0));
        std::optional<Engine::VideoFrame> middle = decoder.Next();
        ASSERT_TRUE(middle);
        EXPECT_GT(Difference(*first->texture, *middle->texture), 2.0) << "the middle of the clip is not its start";

        std::ifstream srt(CLIPS / (std::string(c.name) + ".srt"));
        // The empty braces are the end iterator, so the whole file is read.
        const std::string text{std::istreambuf_iterator<char>(srt), {}};
        std::unique_ptr<Brambly::Media::Subtitles> captions;
        ASSERT_TRUE(Brambly::Media::SrtParser::TryParseSubtitles(text, captions));
        ASSERT_FALSE(captions->Entries().empty());
        EXPECT_EQ(captions->Entries().front().text, "Im Wortgitter haben sich Wörter versteckt.");
        // The last caption has to last until the clip ends, give or take a tenth of a second.
        EXPECT_NEAR(captions->Entries().back().endTime, decoder.length(), 0.1);
    }
}

}  // namespace
}  // namespace Quillet::Recorder
