/*
 * Decodes three short fixture clips and checks the length reported for each and the samples
 * produced from it. Both readers return an optional that is empty when the file cannot be read as
 * sound, so every result is tested for a value before it is used.
 */
#include "engine/audio/ClipLength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
    // This file exists but holds no audio, so failing to decode gives the same empty result as a
    // missing file.
    EXPECT_FALSE(Engine::ReadClipLength(FIXTURES + "AudioItems.json").has_value());
}

TEST(ClipLength, SamplesAreStereoAtTheAskedRate) {
    struct Case {
        const char* file;
        double seconds;
    };
    // An 8 kHz unsigned WAV and 16 kHz Vorbis and MP3, all mono.
    const Case cases[] = {{"beep.wav", 0.5}, {"chime.ogg", 1.25}, {"blip.mp3", 0.828}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::optional<std::vector<float>> samples = Engine::ReadClipSamples(FIXTURES + c.file, 44100);
        ASSERT_TRUE(samples.has_value());
        // Vorbis decodes a few milliseconds short of its header length.
        EXPECT_NEAR(double(samples->size()) / 2.0 / 44100.0, c.seconds, 0.02);
        float peak = 0.0f;
        bool sameSides = true;
        // Testing i + 1 keeps the read of the right sample in bounds, also for an empty vector.
        for (std::size_t i = 0; i + 1 < samples->size(); i += 2) {
            peak = std::max(peak, std::abs((*samples)[i]));
            sameSides = sameSides && (*samples)[i] == (*samples)[i + 1];
        }
        EXPECT_GT(peak, 0.1f) << "sound, not silence";
        EXPECT_LE(peak, 1.0f);
        EXPECT_TRUE(sameSides) << "mono plays on both sides";
    }
    EXPECT_FALSE(Engine::ReadClipSamples(FIXTURES + "absent.ogg", 44100).has_value());
}

}
