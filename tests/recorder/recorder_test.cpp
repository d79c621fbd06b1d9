/*
 * Tests the parts of the tutorial recorder one by one and then together. Captions and sound mixing
 * are checked as plain calculations, without an app. The fixture adds a small headless renderer
 * and display for the hand overlay and for a full recording, in which the app is stepped until all
 * clips are done and the written files are read back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoDecoder.h"
#include "media/SrtParser.h"
#include "recorder/SoundTrack.h"
#include "recorder/TutorialCaptions.h"
#include "recorder/TutorialOverlay.h"
#include "recorder/TutorialRecorder.h"

namespace Quillet::Recorder {
namespace {

namespace fs = std::filesystem;

// Three sentences, the second clearly the longest; the caption tests depend on both facts.
const std::string INSTRUCTION =
    "Im Wortgitter haben sich Wörter versteckt. Fahre mit dem Finger über die "
    "Buchstaben, die zusammen ein Wort ergeben. Findest du alle Wörter?";

TEST(TutorialCaptionsTest, EverySentenceInEachCycleWithoutGaps) {
    EXPECT_EQ(SplitSentences(INSTRUCTION).size(), 3u);
    // Text after the last closing mark still counts as a sentence.
    EXPECT_EQ(SplitSentences("Tippe! Nein, so? Ende ohne Punkt").back(), "Ende ohne Punkt");

    // With cycles of 10 seconds and a total of 24, the cycles start at 0, 10 and 20, which gives 3
    // + 3 + 2 captions. The last one is cut at 24, and index 3 is the first sentence again.
    const std::vector<Brambly::Media::Subtitle> captions = TutorialCaptions(INSTRUCTION, 10.0, 24.0);
    ASSERT_EQ(captions.size(), 8u) << "three sentences in each full cycle, two in the four seconds left";
    EXPECT_FLOAT_EQ(captions.front().startTime, 0.0f);
    EXPECT_FLOAT_EQ(captions.back().endTime, 24.0f);
    for (std::size_t i = 1; i < captions.size(); ++i)
        EXPECT_FLOAT_EQ(captions[i].startTime, captions[i - 1].endTime) << "no gap before caption " << i;
    EXPECT_FLOAT_EQ(captions[3].startTime, 10.0f);
    EXPECT_EQ(captions[3].text, captions[0].text);
    EXPECT_GT(captions[1].endTime - captions[1].startTime, captions[2].endTime - captions[2].startTime)
        << "the long sentence stays longer";
    // No text gives no captions, rather than empty ones filling the time.
    EXPECT_TRUE(TutorialCaptions("", 10.0, 24.0).empty());
}

TEST(SoundTrackTest, MixesEachVoiceAtItsTime) {
    const std::string beep = QUILLET_TEST_FIXTURES "/audio/beep.wav";  // 0.5 s
    constexpr int RATE = 8000;
    // Returns the peak between two times in seconds. The mix holds two interleaved samples per
    // frame, hence the factor 2: at 8000 frames per second, 0.5 s starts at index 8000. A range
    // past the end is cut off.
    const auto loudness = [](const std::vector<float>& mix, double from, double to) {
        float peak = 0.0f;
        for (auto i = std::size_t(from * RATE) * 2; i < std::size_t(to * RATE) * 2 && i < mix.size(); ++i)
            peak = std::max(peak, std::fabs(mix[i]));
        return peak;
    };
    SoundTrack track;
    // Start and Stop take their time from the clock set before them, so the order of these calls
    // lays out the mix.
    track.SetClock(0.5);
    const Engine::VoiceId cut = track.Start(beep, 1.0f, 0.0, false);
    track.SetClock(0.7);
    // Uncut, the half-second beep would last until 1.0; stopping it leaves sound from 0.5 to 0.7
    // only.
    track.Stop(cut);
    track.SetClock(1.0);
    track.Start(beep, 0.5f, 0.0, true);
    // A file that does not exist must not spoil the mix or keep the other voices out of it.
    track.Start("/nicht/da.ogg", 1.0f, 0.0, false);
    const std::vector<float> mix = track.Mix(2.5, RATE);
    ASSERT_EQ(mix.size(), std::size_t(2.5 * RATE) * 2);
    // The ranges end or begin 0.01 s beside the edges of the voice, so rounding to whole samples
    // cannot disturb the silence.
    EXPECT_EQ(loudness(mix, 0.0, 0.49), 0.0f);
    EXPECT_GT(loudness(mix, 0.5, 0.7), 0.1f);
    EXPECT_EQ(loudness(mix, 0.71, 0.99), 0.0f) << "stopped at 0.7";
    // Played once from 1.0, the beep would be over at 1.5, so sound after 2.0 can only come from
    // looping.
    const float looped = loudness(mix, 2.0, 2.5);
    EXPECT_GT(looped, 0.05f) << "the looping voice plays on past its clip's length";
    EXPECT_LT(looped, loudness(mix, 0.5, 0.7)) << "at half the volume";
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's directory.
        dir = fs::temp_directory_path() / ("quillet-recorder-" + std::to_string(::getpid()));
        Engine::SdlRendererOptions options;
        options.width = 320;
        options.height = 180;
        options.headless = true;
        renderer = Engine::SdlRenderer::Create(options);
        ASSERT_NE(renderer, nullptr);
        display = std::make_unique<Engine::Display>(app, *renderer);
        // An empty scene is enough; it gives the objects created by the tests a place to live.
        app.Scenes().RegisterScene("Bild", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Bild");
    }
    void TearDown() override {
        // The input state is static and would otherwise carry over into the next test.
        Engine::Input::Reset();
        fs::remove_all(dir);
    }

    // One Step advances the app by exactly one recorded frame, so the tests can count time in
    // steps.
    Engine::Application app{Engine::ApplicationOptions::Headless(1.0 / TutorialRecorder::FRAMES_PER_SECOND)};
    Engine::InputSystem input{app};
    std::unique_ptr<Engine::SdlRenderer> renderer;
    // Uses app and renderer, so it is declared after both and destroyed before them.
    std::unique_ptr<Engine::Display> display;
    fs::path dir;
};

TEST_F(RecorderTest, HandFollowsTheFingerAndLiftsAway) {
    TutorialOverlay* overlay = TutorialOverlay::Create(Engine::Assets::Main());
    Engine::InputSimulator finger(0);
    finger.Press({500.0f, 400.0f});
    // The overlay sees the finger only when the app steps, so each change of input is followed by
    // a step.
    app.Step();
    finger.Move({700.0f, 300.0f});
    app.Step();
    ASSERT_TRUE(overlay->handVisible());
    const Engine::GameObject* hand =
        overlay->transform().Find("Hand") ? &overlay->transform().Find("Hand")->gameObject() : nullptr;
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->transform().position().x, 700.0f, 0.5f);
    EXPECT_NEAR(hand->transform().position().y, 300.0f, 0.5f);
    finger.Release();
    app.Step();
    EXPECT_TRUE(overlay->handVisible()) << "it fades, not vanishes";
    // The hand first stays and then fades; the extra 0.1 s makes sure that both phases are over.
    app.RunFor(TutorialOverlay::LIFT_HOLD + TutorialOverlay::LIFT_FADE + 0.1);
    EXPECT_FALSE(overlay->handVisible());
}

TEST_F(RecorderTest, RecordsClipsWithCaptionsAndSound) {
    Engine::GameObject* picture = Engine::GameObject::Create("Bild");
    // Anchors in opposite corners and no extra size stretch the picture over the whole display, so
    // any pixel not covered by the overlay shows its colour.
    picture->transform().SetAnchorMin({0.0f, 0.0f});
    picture->transform().SetAnchorMax({1.0f, 1.0f});
    picture->transform().SetSizeDelta({0.0f, 0.0f});
    auto* image = picture->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color{0.9f, 0.1f, 0.1f, 1.0f});
    auto sound = std::make_shared<SoundTrack>();
    // Both clips come from one run: the short one ends after 0.4 s while the long one goes on to
    // 1.2 s.
    TutorialRecorder* recorder = TutorialRecorder::Create(
        *display, Engine::Assets::Main(), {{dir / "Lang.mp4", 1.2}, {dir / "Lang_short.mp4", 0.4}}, INSTRUCTION, sound,
        Engine::VideoEncoderSettings{320, 180, 25, 30, 0});
    recorder->Begin();
    ASSERT_TRUE(recorder->recording()) << recorder->error();
    // The limit turns a recorder that never finishes into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 100 && !recorder->Done(); ++i) {
        // Turning from red to blue halfway through the 30 frames makes the first and last frame
        // easy to tell apart.
        if (i == 15) image->SetColor(Engine::Color{0.1f, 0.1f, 0.9f, 1.0f});
        if (i == 5) sound->Start(QUILLET_TEST_FIXTURES "/audio/beep.wav", 1.0f, 0.0, false);
        app.Step();
    }
    ASSERT_TRUE(recorder->Done());
    ASSERT_TRUE(recorder->Finish()) << recorder->error();

    Engine::VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(dir / "Lang.mp4")) << decoder.error();
    EXPECT_NEAR(decoder.length(), 1.2, 0.05);
    std::vector<std::shared_ptr<Engine::Texture>> frames;
    while (auto frame = decoder.Next()) frames.push_back(frame->texture);
    ASSERT_EQ(frames.size(), 30u);
    // Row 10, column 160 of a picture 320 pixels wide, with four bytes per pixel: byte 13440.
    // Offset 0 is red and offset 2 is blue.
    const std::uint8_t* first = frames.front()->Pixels().data() + (10 * 320 + 160) * 4;
    const std::uint8_t* last = frames.back()->Pixels().data() + (10 * 320 + 160) * 4;
    // The colour was set to 0.9, about 229 of 255; the lower limit leaves room for losses in the
    // encoding.
    EXPECT_GT(first[0], 180);
    EXPECT_GT(last[2], 180);
    Engine::VideoDecoder shortClip;
    ASSERT_TRUE(shortClip.Open(dir / "Lang_short.mp4"));
    EXPECT_NEAR(shortClip.length(), 0.4, 0.05);

    std::ifstream srt(dir / "Lang_short.srt");
    const std::string text{std::istreambuf_iterator<char>(srt), {}};
    std::unique_ptr<Brambly::Media::Subtitles> captions;
    ASSERT_TRUE(Brambly::Media::SrtParser::TryParseSubtitles(text, captions));
    // Even the short clip gets all three sentences, squeezed into its 0.4 s.
    ASSERT_EQ(captions->Entries().size(), 3u);
    EXPECT_EQ(captions->Entries()[0].text, "Im Wortgitter haben sich Wörter versteckt.");
    EXPECT_FLOAT_EQ(captions->Entries().back().endTime, 0.4f);
    EXPECT_EQ(sound->voiceCount(), 1u);
}

}  // namespace
}  // namespace Quillet::Recorder
