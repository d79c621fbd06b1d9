#include "engine/audio/ClipLength.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string FIXTURES = QUILLET_TEST_FIXTURES "/audio/";

TEST(ClipLength, DecodesEachFormat) {
    struct Case {
        const char* file;
        double seconds;
    };
    // The MP3's length includes the encoder's padding of its last frame, as the decoder plays it.
    const Case cases[] = {{"beep.wav", 0.5}, {"chime.ogg", 1.25}, {"blip.mp3", 0.828}};
    for (const Case& c : cases) {
        std::optional<double> length = Engine::ReadClipLength(FIXTURES + c.file);
        ASSERT_TRUE(length.has_value()) << c.file;
        EXPECT_NEAR(*length, c.seconds, 0.002) << c.file;
    }
}

TEST(ClipLength, MissingOrBrokenFileHasNoLength) {
    EXPECT_FALSE(Engine::ReadClipLength(FIXTURES + "absent.ogg").has_value());
    EXPECT_FALSE(Engine::ReadClipLength(FIXTURES + "AudioItems.json").has_value());
}

}
