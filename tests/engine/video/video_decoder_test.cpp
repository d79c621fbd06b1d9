/*
 * Runs the decoder on small clips made at test time: a helper class shells out to ffmpeg and
 * writes them into a temporary folder, and the tests open them and pull frames until none is left.
 * One test compares picture size, buffer size, edge colours and frame count over several sizes and
 * codecs, the other checks that a playlist named like a clip is refused. The ffmpeg command with
 * the encoders named in the table has to be installed, otherwise the tests fail rather than skip.
 */
#include "engine/video/VideoDecoder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class ClipFolder {
public:
    // The process id keeps test programs running side by side out of each other's clips. Two
    // objects in one process would share the folder, and the first one destroyed would remove it
    // for both.
    ClipFolder() : _dir(fs::temp_directory_path() / ("quillet-decoder-" + std::to_string(::getpid()))) {
        fs::create_directories(_dir);
    }
    ~ClipFolder() { fs::remove_all(_dir); }
    const fs::path& dir() const { return _dir; }

    // Two frames, red above and blue below, made with the ffmpeg command line; empty when that failed.
    fs::path Make(int width, int height, const std::string& codec, const std::string& extension) const {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const fs::path file = _dir / (size + "-" + codec + extension);
        // 0.4 s at 5 frames per second gives the two frames. The box starts at half the height, so
        // a clip 8 high is red in rows 0 to 3 and blue in rows 4 to 7.
        const std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i 'color=c=red:s=" + size +
                                    ":r=5:d=0.4,drawbox=x=0:y=ih/2:w=iw:h=ih/2:color=blue:t=fill' -c:v " + codec +
                                    " -pix_fmt yuv420p '" + file.string() + "'";
        return std::system(command.c_str()) == 0 && fs::exists(file) ? file : fs::path();
    }

private:
    fs::path _dir;
};

// Rows lie without padding at four bytes a pixel: in a picture 10 wide, x 9 in row 7 starts at
// byte (7 * 10 + 9) * 4 = 316.
const std::uint8_t* Pixel(const Texture& t, int x, int y) {
    return t.Pixels().data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) + static_cast<std::size_t>(x)) * 4;
}

// Sizes whose rows are no multiple of the scaler's vector width: it wrote past a tightly sized buffer.
TEST(VideoDecoderTest, DecodesClipsOfOddSizesIntoTightRows) {
    struct Case {
        int width;
        int height;
        const char* codec;
        const char* extension;
    };
    // Even sizes: yuv420p clips made from odd ones lose their last column and row.
    const Case cases[] = {
        {2, 2, "libvpx", ".webm"},       {6, 4, "libvpx", ".webm"},       {10, 8, "libvpx", ".webm"},
        {14, 10, "libvpx", ".webm"},     {24, 8, "libvpx", ".webm"},      {26, 14, "libvpx", ".webm"},
        {30, 16, "libvpx-vp9", ".webm"}, {40, 22, "libvpx-vp9", ".webm"}, {426, 240, "libx264", ".mp4"},
        {200, 150, "libx264", ".mp4"},
    };

    ClipFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.codec);
        const fs::path clip = folder.Make(c.width, c.height, c.codec, c.extension);
        ASSERT_FALSE(clip.empty()) << "ffmpeg could not make the clip";
        VideoDecoder decoder;
        ASSERT_TRUE(decoder.Open(clip)) << decoder.error();
        int frames = 0;
        while (std::optional<VideoFrame> frame = decoder.Next()) {
            ++frames;
            const Texture& picture = *frame->texture;
            ASSERT_EQ(picture.Width(), c.width);
            ASSERT_EQ(picture.Height(), c.height);
            // Exactly width times height times four, so 96 bytes for 6x4; padding left at the row
            // ends would show here.
            ASSERT_EQ(picture.Pixels().size(),
                      static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
            // yuv420p keeps one colour sample for each 2x2 block, so a 2x2 clip cannot hold red
            // above blue at all. Clips this low are checked for size and count only.
            if (c.height < 8) continue;
            // A wrong row stride would shear the halves into each other.
            for (int x : {0, c.width - 1}) {
                EXPECT_GT(Pixel(picture, x, 0)[0], 180) << "top row, x " << x;
                EXPECT_LT(Pixel(picture, x, 0)[2], 80) << "top row, x " << x;
                EXPECT_GT(Pixel(picture, x, c.height - 1)[2], 180) << "bottom row, x " << x;
                EXPECT_LT(Pixel(picture, x, c.height - 1)[0], 80) << "bottom row, x " << x;
            }
        }
        // An empty result ends the loop after a failure as well as at the end of the clip; the
        // count and the empty error tell the two apart.
        EXPECT_EQ(frames, 2);
        EXPECT_TRUE(decoder.error().empty()) << decoder.error();
    }
}

// A playlist saved under a clip's name would make the demuxer read whatever file or URL it lists.
TEST(VideoDecoderTest, RefusesContainersTheClipsDoNotShipIn) {
    ClipFolder folder;
    const fs::path outside = folder.Make(16, 16, "mpeg4", ".mp4");
    ASSERT_FALSE(outside.empty()) << "ffmpeg could not make the clip";
    const fs::path playlist = folder.dir() / "Tutorial.mp4";
    // The unnamed stream closes at the end of the statement, so the playlist is on disk before the
    // decoder opens it.
    std::ofstream(playlist) << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n"
                            << outside.string() << "\n#EXT-X-ENDLIST\n";

    VideoDecoder decoder;
    EXPECT_FALSE(decoder.Open(playlist));
    EXPECT_NE(decoder.error().find("Tutorial.mp4"), std::string::npos) << decoder.error();

    // The listed clip opens by itself, so the refusal above is due to the playlist and not to its
    // target.
    VideoDecoder shipped;
    EXPECT_TRUE(shipped.Open(outside)) << shipped.error();
}

}  // namespace
