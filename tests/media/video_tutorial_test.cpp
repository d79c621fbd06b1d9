/*
 * Tests the tutorial video controller with a real decoder and a small clip generated by ffmpeg.
 * The fixture builds the picture, label, and play and pause objects, binds them to the controller,
 * and steps the application by hand until a condition holds. The tests cover loading, the return
 * to the start shortly before the end, clips that cannot be played, disabling and rewinding. A
 * last test, without video, runs cues on game time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "media/SimpleTimeBasedEventController.h"
#include "media/VideoPlayerExtentions.h"
#include "media/VideoTutorialContentController.h"

namespace Brambly::Media {
namespace {

namespace fs = std::filesystem;

// Seconds of game time per step; the clip has 10 frames a second, so two steps cover one of its
// frames.
constexpr double FRAME = 0.05;

// Packed assets with a 10 s tutorial clip (tiny, 10 frames a second) and a broken one.
class ClipFolder {
public:
    // The folder is made on first use and shared by the whole process, so ffmpeg runs once and not
    // once per test. The static object deletes the folder when the process ends.
    static const ClipFolder& Get() {
        static const ClipFolder folder;
        return folder;
    }
    fs::path root;
    bool made = false;

private:
    ClipFolder() {
        root = fs::temp_directory_path() / ("quillet-tutorial-" + std::to_string(::getpid()));
        const fs::path clips = root / "LoadableAssets" / "IntroVideos";
        fs::create_directories(clips);
        const std::string command =
            "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=s=32x32:r=10:d=10 "
            "-c:v mpeg4 -q:v 5 -pix_fmt yuv420p '" +
            (clips / "Zehn.mp4").string() + "'";
        // This file exists but holds no video, which is a different failure from a name that has
        // no file at all.
        std::ofstream(clips / "Kaputt.mp4") << "kein Video, nur Text";
        // Success takes both a zero exit status and the file on disk; SetUp stops the test
        // otherwise.
        made = std::system(command.c_str()) == 0 && fs::exists(clips / "Zehn.mp4");
    }
    ~ClipFolder() { fs::remove_all(root); }
};

class VideoTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the body does not meet the
        // pointers that are still null.
        ASSERT_TRUE(ClipFolder::Get().made) << "the ffmpeg command line could not make the test clip";
        app.Scenes().RegisterScene("Tutorial", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Tutorial");
        Engine::GameObject* root = Engine::GameObject::Create("Tutorial");
        Engine::GameObject* plane = Engine::GameObject::Create("Plane", root);
        Engine::GameObject* label = Engine::GameObject::Create("Label", root);
        play = Engine::GameObject::Create("Play", root);
        pause = Engine::GameObject::Create("Pause", root);
        image = plane->AddComponent<Engine::RawImage>();
        text = label->AddComponent<Engine::Text>();
        player = root->AddComponent<Engine::VideoPlayer>();
        // The clock waits for late frames, so playback time moves exactly one frame time per step.
        player->SetSkipOnDrop(false);
        tutorial = root->AddComponent<VideoTutorialContentController>();
        tutorial->Bind(*player, *image, *text, *play, *pause);
        tutorial->SetAssets(assets);
        // 2 x 2 pixels of four bytes each make the 16 bytes.
        tutorial->fallbackPicture =
            std::make_shared<Engine::Texture>(2, 2, std::vector<std::uint8_t>(16, 200), "Daumen");
    }

    // Decoding runs on the player's thread: each frame gives it a moment. The limit only guards a hang.
    bool StepUntil(const std::function<bool()>& condition) {
        // The condition is checked before each step, so nothing moves if it already holds. The
        // limit of 10000 steps amounts to 500 s of game time, far more than the 10 s clip needs.
        for (int i = 0; i < 10000 && !condition(); ++i) {
            app.Step();
            if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    void Load(const std::string& name, bool playOnLoad) {
        tutorial->LoadVideo(name, playOnLoad);
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return !tutorial->isLoading(); }));
    }
    // The resting state shared by a freshly loaded clip and one that has played through: picture
    // visible, no message, paused at 0, and play offered instead of pause.
    void ExpectReady() {
        EXPECT_TRUE(image->gameObject().activeSelf());
        EXPECT_EQ(text->text(), "");
        EXPECT_TRUE(player->isPaused());
        EXPECT_DOUBLE_EQ(player->time(), 0.0);
        EXPECT_TRUE(play->activeSelf());
        EXPECT_FALSE(pause->activeSelf());
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    // Initialising this member calls ClipFolder::Get(), so the clip is already made, or has
    // failed, before SetUp checks it.
    Engine::Assets assets{ClipFolder::Get().root};
    Engine::GameObject* play = nullptr;
    Engine::GameObject* pause = nullptr;
    Engine::RawImage* image = nullptr;
    Engine::Text* text = nullptr;
    Engine::VideoPlayer* player = nullptr;
    VideoTutorialContentController* tutorial = nullptr;
};

TEST_F(VideoTutorialTest, WaitsThenShowsTheFirstFramePaused) {
    tutorial->LoadVideo("Zehn", false);
    // No frame has been stepped yet, so the waiting state must be set by LoadVideo itself.
    EXPECT_EQ(text->text(), "Bitte warten...");
    EXPECT_FALSE(image->gameObject().activeSelf());
    EXPECT_FALSE(play->activeSelf());
    ASSERT_TRUE(StepUntil([this] { return !tutorial->isLoading(); }));
    ExpectReady();
    EXPECT_NE(image->texture(), nullptr);
    EXPECT_DOUBLE_EQ(player->length(), 10.0);
}

TEST_F(VideoTutorialTest, ReturnsToTheStartJustBeforeTheEnd) {
    Load("Zehn", true);
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    bool reachedEnd = false;
    player->loopPointReached.Add(this, [&reachedEnd](Engine::VideoPlayer&) { reachedEnd = true; });
    double last = 0.0;
    ASSERT_TRUE(StepUntil([&] {
        // Records the time only while playing, because the pause comes together with the jump back
        // to 0 and would overwrite the value wanted here.
        if (!player->isPaused()) last = player->time();
        return player->isPaused();
    }));
    // The reset is due at 9.9 s and a step is 0.05 s, so the last time seen while playing lies
    // between 9.85 and 9.9. The small tolerance takes up rounding.
    EXPECT_GE(last, 9.9 - FRAME - 1e-6) << "played to within a frame of 9.9 s";
    EXPECT_LT(last, 9.9);
    EXPECT_FALSE(reachedEnd);
    ExpectReady();
}

TEST_F(VideoTutorialTest, ShortClipsPlayBeforeTheyReset) {
    struct Case {
        double length, reset;
    };
    // Longer clips reset 0.1 s before their end. For 0.08 s that would give -0.02, so such a clip
    // resets at its half, 0.04, and still plays for a moment. An empty clip gives 0.
    for (const Case c : {Case{10.0, 9.9}, Case{0.5, 0.4}, Case{0.2, 0.1}, Case{0.08, 0.04}, Case{0.0, 0.0}})
        EXPECT_NEAR(VideoTutorialContentController::ResetTime(c.length), c.reset, 1e-9) << c.length;
}

TEST_F(VideoTutorialTest, ClipThatCannotPlayShowsThePictureAndEndsTheWait) {
    for (const char* name : {"Fehlt", "Kaputt"}) {
        SCOPED_TRACE(name);
        Engine::LogCapture log;
        Load(name, true);
        // Ten more frames after the wait has ended, so that a second log line or a late change of
        // the display would show up in the checks below.
        app.RunFor(0.5);
        EXPECT_EQ(text->text(), "");
        EXPECT_TRUE(image->gameObject().activeSelf());
        EXPECT_EQ(image->texture(), tutorial->fallbackPicture);
        EXPECT_FALSE(play->activeSelf());
        EXPECT_FALSE(pause->activeSelf());
        int told = 0;
        for (const std::string& line : log.Lines()) told += line.find("Tutorial video") != std::string::npos;
        EXPECT_EQ(told, 1) << "logged once";
    }
}

TEST_F(VideoTutorialTest, DisablingRewinds) {
    Load("Zehn", true);
    // Playing past 0.5 s first makes sure that a time of 0 later comes from the rewind.
    ASSERT_TRUE(StepUntil([this] { return player->time() > 0.5; }));
    // Switched off here so that the check below can tell that disabling switches it on again.
    player->SetWaitForFirstFrame(false);
    tutorial->SetEnabled(false);
    EXPECT_TRUE(player->waitForFirstFrame());
    EXPECT_TRUE(player->isPaused());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(VideoTutorialTest, StopAndRewindPausesOnTheFirstFrame) {
    Load("Zehn", true);
    ASSERT_TRUE(StepUntil([this] { return player->time() > 0.5; }));
    int called = 0;
    VideoPlayerExtentions::StopAndRewind(*player, [&called] { ++called; });
    // The rewind turns these events on to learn when the first frame has arrived; once it has
    // finished, the setting is off as before.
    EXPECT_TRUE(player->sendFrameReadyEvents());
    ASSERT_TRUE(StepUntil([&called] { return called > 0; }));
    // Runs on for ten frames to show that the callback is not called again with later frames.
    app.RunFor(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_FALSE(player->sendFrameReadyEvents()) << "the earlier setting is back";
}

TEST(SimpleTimeBasedEventControllerTest, RunsItsCuesOnGameTimeWhileRunning) {
    Engine::Application app{Engine::ApplicationOptions::Headless(0.1)};
    auto* controller = Engine::GameObject::Create("Cues")->AddComponent<SimpleTimeBasedEventController>();
    controller->cues.SetEntries({{"zeigen", 0.3f, 0.5f}});
    std::vector<TimeBasedEventType> reports;
    controller->TimeBasedEventChanged.Add(
        &reports, [&reports](const TimeBasedEventInfo& info) { reports.push_back(info.eventType); });
    app.RunFor(1.0);
    EXPECT_TRUE(reports.empty()) << "not running";
    controller->running = true;
    // The cue lies at 0.3 to 0.5 s. Had the controller's clock already advanced during the first
    // second, that time would be over and the cue could not begin now.
    app.RunFor(1.0);
    EXPECT_EQ(reports, (std::vector<TimeBasedEventType>{TimeBasedEventType::Begin, TimeBasedEventType::End}));
}

}  // namespace
}  // namespace Brambly::Media
