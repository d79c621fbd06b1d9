/*
 * Drives the video player in a headless application and checks its clock, state, events and
 * picture while decoding runs in the background. The clip ties time to content: each frame lasts
 * 0.04 s, frames 0 to 24 are red and 25 to 49 blue, so an index and a colour show whether the
 * right moment is on screen. The fixture connects the player to an image and records the index of
 * each frame shown. Since the moment a decoded frame arrives is not fixed, the tests step the
 * application until a condition holds instead of counting steps.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// The clip every test plays: 1 s of red, then 1 s of blue, 64 × 48 at 25 frames per second, a key frame
// every 5 frames. Made once per run with the ffmpeg command line.
class Clip {
public:
    // Built on the first call and destroyed when the program exits, so the folder outlives the
    // tests that use it. A failed build is not tried again: made stays false and SetUp fails for
    // each test.
    static const Clip& Get() {
        static const Clip clip;
        return clip;
    }
    fs::path dir;
    fs::path file;
    bool made = false;

private:
    Clip() {
        dir = fs::temp_directory_path() / ("quillet-video-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = dir / "rot-blau.mp4";
        const std::string command =
            "ffmpeg -hide_banner -loglevel error -y -f lavfi -i color=c=red:s=64x48:r=25:d=1 "
            "-f lavfi -i color=c=blue:s=64x48:r=25:d=1 -filter_complex '[0:v][1:v]concat=n=2:v=1[v]' -map '[v]' "
            "-c:v mpeg4 -q:v 2 -g 5 -pix_fmt yuv420p '" +
            file.string() + "'";
        made = std::system(command.c_str()) == 0 && fs::exists(file);
    }
    ~Clip() { fs::remove_all(dir); }
};

const std::uint8_t* CentrePixel(const Texture& t) {
    // For 64 × 48 this is (24 * 64 + 32) * 4 = 6272, the first byte of the pixel at x 32, y 24.
    const std::size_t centre = (static_cast<std::size_t>(t.Height() / 2) * static_cast<std::size_t>(t.Width()) +
                                static_cast<std::size_t>(t.Width() / 2)) *
                               4;
    return t.Pixels().data() + centre;
}

bool IsRed(const Texture& t) {
    const std::uint8_t* p = CentrePixel(t);
    // Limits instead of exact values, because lossy coding and the colour conversion shift them a
    // little.
    return p[0] > 200 && p[2] < 60;
}

bool IsBlue(const Texture& t) {
    const std::uint8_t* p = CentrePixel(t);
    return p[2] > 200 && p[0] < 60;
}

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null player.
        ASSERT_TRUE(Clip::Get().made) << "the ffmpeg command line could not make the test clip";
        // Frames of 0.02 s: a new video frame every second frame.
        app = std::make_unique<Application>(ApplicationOptions::Headless(0.02));
        app->Scenes().RegisterScene("Video", [](Scene&) {});
        app->Scenes().LoadScene("Video");
        GameObject* object = GameObject::Create("Video");
        image = object->AddComponent<RawImage>();
        player = object->AddComponent<VideoPlayer>();
        player->SetTargetImage(image);
        player->SetFile(Clip::Get().file);
        // With skipping off the player shows each frame even when it is late, which the check for
        // gapless indices relies on. The test for late frames turns it on.
        player->SetSkipOnDrop(false);
        player->SetSendFrameReadyEvents(true);
        frames = player->frameReady.AddScoped([this](VideoPlayer&, std::int64_t index) { shown.push_back(index); });
    }

    // Steps frames until the condition holds. Decoding runs on its own thread, so the loop gives it a
    // moment between frames; the limit (about 10 s) only guards against a hang.
    bool StepUntil(const std::function<bool()>& condition) {
        // The condition is asked before the first step, so one that already holds steps nothing.
        // It then runs twice per round, so a condition with side effects must bear being repeated
        // without a step in between.
        for (int i = 0; i < 10000 && !condition(); ++i) {
            app->Step();
            if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    std::unique_ptr<Application> app;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::int64_t> shown;
    // Declared last and so destroyed first, before the list its callback writes to and before the
    // application.
    ScopedConnection frames;
};

TEST_F(VideoPlayerTest, PrepareShowsTheFirstFrameThenPlayPauseAndSeek) {
    int prepared = 0;
    auto preparedConnection = player->prepareCompleted.AddScoped([&](VideoPlayer&) { ++prepared; });
    // Playback runs on real time: a paused game still shows its video.
    Time::SetTimeScale(0.0f);

    player->Prepare();
    EXPECT_TRUE(player->isPreparing());
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    // One frame more, so that a second prepareCompleted would be counted too.
    app->Step();
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(player->length(), 2.0, 1e-3);
    EXPECT_NEAR(player->frameRate(), 25.0, 1e-6);
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->height(), 48);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(image->texture(), player->texture());
    EXPECT_TRUE(IsRed(*player->texture()));
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(player->time(), 0.0);
    EXPECT_FALSE(player->isPlaying());

    player->Play();
    std::vector<double> times;
    ASSERT_TRUE(StepUntil([&] {
        // The condition is asked more than once per step, so equal times follow each other here;
        // is_sorted accepts that and fails only if the clock goes back.
        times.push_back(player->time());
        return player->time() >= 1.2;
    }));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    // Every frame was shown, in order, and the clock never ran ahead of the frame on screen.
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], static_cast<std::int64_t>(i));
    // 1.2 s / 0.04 s = 30. The clock moves 0.02 s a step, so it stops short of 1.24 s, where frame
    // 31 falls due.
    EXPECT_EQ(player->frame(), 30);
    EXPECT_LT(player->time(), 31 * 0.04);
    EXPECT_TRUE(IsBlue(*image->texture()));

    player->Pause();
    const double pausedAt = player->time();
    const auto frameAtPause = player->frame();
    // 20 steps are 0.4 s or ten video frames, enough for a clock that still ran to show.
    for (int i = 0; i < 20; ++i) app->Step();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), pausedAt);
    EXPECT_EQ(player->frame(), frameAtPause);

    struct Seek {
        double to;
        std::int64_t frame;
        bool red;
    };
    // Frame 12 lies between the key frames 10 and 15, so reaching it takes decoding on from an
    // earlier key frame, while 40 is one itself. The last seek goes backwards. The player is still
    // paused, so its time must read the target at once and keep it after the frame has arrived.
    for (const Seek& seek : {Seek{0.48, 12, true}, Seek{1.6, 40, false}, Seek{0.0, 0, true}}) {
        player->SetTime(seek.to);
        EXPECT_EQ(player->time(), seek.to);
        ASSERT_TRUE(StepUntil([&] { return player->frame() == seek.frame; })) << seek.to;
        EXPECT_EQ(IsRed(*image->texture()), seek.red) << seek.to;
        EXPECT_EQ(player->time(), seek.to);
    }
}

TEST_F(VideoPlayerTest, PlayPreparesAndRunsToTheEndOrLoops) {
    int ends = 0;
    auto endConnection = player->loopPointReached.AddScoped([&](VideoPlayer&) { ++ends; });
    // Set before anything is prepared: 1.8 s is frame 45, and the first index recorded below shows
    // that frame 0 did not flash up before it.
    player->SetTime(1.8);
    player->Play();
    // The clock waits for the first frame.
    bool movedBeforeFirstFrame = false;
    ASSERT_TRUE(StepUntil([&] {
        // frame() is negative until a picture is shown. The flag keeps a move seen in a single
        // step, even if the clock were back at 1.8 later.
        movedBeforeFirstFrame |= player->frame() < 0 && player->time() != 1.8;
        return ends == 1;
    }));
    EXPECT_FALSE(movedBeforeFirstFrame);
    EXPECT_FALSE(player->isPlaying());
    // The clock stops at the clip's length, though the last frame, 49, starts at 1.96 s.
    EXPECT_NEAR(player->time(), 2.0, 1e-9);
    EXPECT_EQ(player->frame(), 49);
    EXPECT_EQ(shown.front(), 45);

    // Play at the end starts over.
    shown.clear();
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->frame() == 3; }));
    EXPECT_EQ(shown.front(), 0);

    player->SetLooping(true);
    player->SetTime(1.9);
    // The end is reported when looping as well. Frame 2 after it shows that playback went round,
    // since the seek had left the player near frame 47.
    ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
    ASSERT_TRUE(StepUntil([&] { return player->frame() == 2; }));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, SkippingLateFramesHoldsRealTime) {
    player->SetSkipOnDrop(true);
    player->Prepare();
    // Waiting for the first frame keeps the start of playback out of the sums below: the clock
    // moves from the first step.
    ASSERT_TRUE(StepUntil([&] { return player->frame() == 0; }));
    // Frames of 0.2 s: five video frames fall due in every one.
    app->SetFixedFrameTime(0.2);
    player->Play();
    for (int i = 1; i <= 8; ++i) {
        app->Step();
        // The clock goes on by the full step whether or not decoding kept up, while the picture
        // may lag but not lead: after three steps it reads 0.6 s and frame 15 is the latest
        // allowed.
        EXPECT_NEAR(player->time(), 0.2 * i, 1e-6);
        EXPECT_LE(player->frame(), 5 * i);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Sorted and without equal neighbours together mean strictly rising: indices may be missing,
    // but none comes twice or goes back.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
    // Once decoding has caught up, the frame due at the clock is on screen.
    app->SetFixedFrameTime(1e-6);
    player->Pause();
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->frame() == 40; }));
    EXPECT_NEAR(player->time(), 1.6, 1e-3);
}

TEST_F(VideoPlayerTest, StopRewindsToTheFirstFrame) {
    player->Play();
    // Frame 30 or later is blue, so the red picture checked after Stop has to be a new one.
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 30; }));
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPaused());
    EXPECT_EQ(player->time(), 0.0);
    // The first frame comes back without another Play or Prepare.
    ASSERT_TRUE(StepUntil([&] { return player->frame() == 0; }));
    EXPECT_TRUE(IsRed(*image->texture()));
    EXPECT_TRUE(player->isPrepared());
}

TEST_F(VideoPlayerTest, MissingOrBrokenFileReportsAnError) {
    const fs::path garbage = Clip::Get().dir / "kaputt.mp4";
    std::ofstream(garbage, std::ios::binary) << std::string(4096, '\x5a');
    const fs::path cut = Clip::Get().dir / "abgeschnitten.mp4";
    {
        std::ifstream in(Clip::Get().file, std::ios::binary);
        // The start of a real clip, cut off after 600 bytes: unlike the garbage file it begins
        // like a container.
        std::string head(600, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(cut, std::ios::binary) << head;
    }
    // One player goes through all four files, so each round also checks that the error before it
    // does not block or swallow the next. The empty path counts as a failure like the rest.
    for (const fs::path& file : {Clip::Get().dir / "fehlt.mp4", garbage, cut, fs::path()}) {
        player->SetFile(file);
        std::vector<std::string> errors;
        auto errorConnection =
            player->errorReceived.AddScoped([&](VideoPlayer&, const std::string& e) { errors.push_back(e); });
        player->Play();
        ASSERT_TRUE(StepUntil([&] { return !errors.empty(); })) << file;
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(errors.front().empty());
        EXPECT_EQ(player->error(), errors.front());
        EXPECT_TRUE(player->hasError());
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPreparing());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(image->texture(), nullptr);
    }
}

TEST_F(VideoPlayerTest, DestroyingThePlayerWhilePreparingStopsItsThread) {
    // No step lies between the two calls, so the player goes while its preparation is under way.
    // The steps afterwards give a late result the chance to reach a destroyed object.
    player->Prepare();
    Object::DestroyImmediate(player->gameObject());
    for (int i = 0; i < 5; ++i) app->Step();
    EXPECT_EQ(GameObject::Find("Video"), nullptr);
}

}  // namespace
