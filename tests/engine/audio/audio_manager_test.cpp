/*
 * Drives an AudioManager with hand-fed ticks and checks what handles, item lookups and category
 * counts report. The parameterised tests take a backend from a BackendCase, move it into a fresh
 * manager, load the fixture item list and then advance time through Tick, so no test waits for
 * real playback. The AudioManagerLog tests build a manager without passing a backend and compare
 * the captured log with what loading and playing refuse. There the LogCapture is created ahead of
 * the manager, because messages are counted exactly.
 */
#include "engine/audio/AudioManager.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Engine::AudioBackend;
using Engine::AudioHandle;
using Engine::AudioManager;

const std::string FIXTURES = QUILLET_TEST_FIXTURES;

std::unique_ptr<AudioBackend> MakeDevice() {
    // The last argument 0 keeps a driver that the environment already names; the dummy driver is
    // only the fallback. It has to be set before Open(), which opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return Engine::MixerAudioBackend::Open();
}

struct BackendCase {
    const char* name;
    // A factory instead of a finished backend, because each test gives its backend away to the
    // manager.
    std::function<std::unique_ptr<AudioBackend>()> make;
};

// Every behaviour runs once on the null backend and once on SDL_mixer's dummy device: the answers
// must not depend on whether sound comes out.
class AudioManagerTest : public testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        auto backend = GetParam().make();
        ASSERT_TRUE(backend) << "no sound device";
        // Read before the move below, which leaves backend empty. ItemsComeFromTheJsonList
        // compares it with the manager's own answer.
        hasDevice = backend->HasDevice();
        audio = std::make_unique<AudioManager>(std::move(backend));
        ASSERT_TRUE(audio->LoadItems(FIXTURES + "/audio/AudioItems.json", FIXTURES));
    }

    // The device decoded every clip format it was given.
    void TearDown() override { EXPECT_FALSE(quiet.Contains("cannot load")) << "a clip did not load on the device"; }

    // Ticks in binary-exact steps so that reaching a clip's end is not a rounding question.
    void Advance(double seconds, double step = 0.125) {
        // An eighth is exact in binary, so 0.375 s is exactly three ticks. A time that is no
        // multiple of the step is rounded up to whole ticks: 0.3 s would also tick three times.
        for (double done = 0; done < seconds; done += step) audio->Tick(step);
    }

    // The fixture list has one broken entry on purpose; its warning is checked elsewhere.
    Engine::LogCapture quiet;
    bool hasDevice = false;
    // Declared after the log capture and so destroyed before it: the capture still exists while
    // the manager goes.
    std::unique_ptr<AudioManager> audio;
};

TEST_P(AudioManagerTest, ItemsComeFromTheJsonList) {
    const Engine::AudioItem* click = audio->FindItem("switch");
    ASSERT_NE(click, nullptr);
    // The stored clip is the full path with its extension, built from the assets folder passed to
    // LoadItems.
    EXPECT_EQ(click->clip, FIXTURES + "/audio/beep.wav");
    EXPECT_EQ(click->category, "Effects");
    EXPECT_FLOAT_EQ(click->volume, 0.5f);
    const Engine::AudioItem* plain = audio->FindItem("uncategorised");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->category, "");
    EXPECT_FLOAT_EQ(plain->volume, 1.f);
    // The empty id must match no item, so a caller that has no id set gets null.
    EXPECT_EQ(audio->FindItem(""), nullptr);
    EXPECT_EQ(hasDevice, audio->HasDevice());
}

TEST_P(AudioManagerTest, IsPlayingEndsAtTheClipLength) {
    AudioHandle click = audio->Play("switch");
    ASSERT_TRUE(click.IsValid());
    EXPECT_EQ(click.ItemId(), "switch");
    // Three ticks leave the 0.5 s clip an eighth short of its end. The fourth lands exactly on
    // 0.5, and an instance that has reached its length counts as finished.
    Advance(0.375);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_DOUBLE_EQ(click.Time(), 0.375);
    Advance(0.125);
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_FALSE(audio->IsPlaying("switch"));
    // A handle may still be stopped after its clip has run out.
    click.Stop();
}

TEST_P(AudioManagerTest, DelayWaitsThenOffsetShortensThePlay) {
    // The third argument is the delay and the fourth the offset into the clip, both in seconds. A
    // waiting instance already counts as playing and reports its offset as the time.
    AudioHandle intro = audio->Play("Game_Intro_0001", 1, 0.5, 0.75);
    EXPECT_TRUE(intro.IsPlaying());
    EXPECT_EQ(audio->CountPlaying("Game_Intros"), 1);
    EXPECT_DOUBLE_EQ(intro.Time(), 0.75);
    Advance(0.5);
    // The four ticks use up the delay exactly, so the position has not moved yet.
    EXPECT_DOUBLE_EQ(intro.Time(), 0.75);
    // 1.25 s clip from 0.75 s on: half a second of sound.
    Advance(0.375);
    EXPECT_TRUE(intro.IsPlaying());
    Advance(0.125);
    EXPECT_FALSE(intro.IsPlaying());
}

TEST_P(AudioManagerTest, TimeLeftInTheFrameAfterTheDelayCountsAsPlayed) {
    AudioHandle click = audio->Play("switch", 1, 0.25);
    // Of the 0.375 s frame, 0.25 s go to the delay and the remaining 0.125 s to the clip. Dropping
    // the remainder would make a delayed sound lag by up to a frame.
    audio->Tick(0.375);
    EXPECT_DOUBLE_EQ(click.Time(), 0.125);
}

TEST_P(AudioManagerTest, OffsetPastTheEndPlaysNothing) {
    // The offset equals the clip's length of 0.5 s, so nothing is left to play and the instance is
    // over before the first tick.
    AudioHandle click = audio->Play("switch", 1, 0, 0.5);
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_EQ(audio->CountPlaying("Effects"), 0);
}

TEST_P(AudioManagerTest, CategoriesStopAndCountTheirOwnItems) {
    AudioHandle first = audio->Play("Game_Intro_0001");
    // Still waiting out its two seconds during the checks below, yet counted with the first one.
    AudioHandle second = audio->Play("Game_Intro_0001", 1, 2.0);
    AudioHandle motivation = audio->Play("Spielende_01");
    AudioHandle click = audio->Play("switch");
    EXPECT_EQ(audio->CountPlaying("Game_Intros"), 2);
    EXPECT_EQ(audio->CountPlaying("Motivation"), 1);
    EXPECT_EQ(audio->CountPlaying("Speech"), 0);
    // The returned handles refer to the running instances in the order they were started: stopping
    // intros[1] ends second and leaves first alone.
    std::vector<AudioHandle> intros = audio->Playing("Game_Intros");
    ASSERT_EQ(intros.size(), 2u);
    EXPECT_EQ(intros[0].ItemId(), "Game_Intro_0001");
    intros[1].Stop();
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(first.IsPlaying());

    audio->StopCategory("Game_Intros");
    EXPECT_EQ(audio->CountPlaying("Game_Intros"), 0);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(motivation.IsPlaying());

    audio->StopById("switch");
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(motivation.IsPlaying());
    // The delayed intro never starts after its category was stopped.
    Advance(2.5);
    EXPECT_EQ(audio->CountPlaying("Game_Intros"), 0);
}

TEST_P(AudioManagerTest, HandleStopsOnlyItsOwnInstance) {
    AudioHandle first = audio->Play("switch");
    AudioHandle second = audio->Play("switch");
    first.Stop();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(audio->CountPlaying("Effects"), 1);
    // A repeated Stop on an ended instance must not reach the other instance of the same item.
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
}

TEST_P(AudioManagerTest, PausedInstanceHoldsItsPlaceAndDoesNotCount) {
    AudioHandle click = audio->Play("switch");
    Advance(0.25);
    click.SetPaused(true);
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_TRUE(click.IsPaused());
    EXPECT_EQ(audio->CountPlaying("Effects"), 0);
    // Eight ticks would run past the end of the 0.5 s clip. The position is still 0.25 afterwards,
    // so time spent paused is not added, and two more ticks are needed to finish.
    Advance(1.0);
    click.SetPaused(false);
    EXPECT_DOUBLE_EQ(click.Time(), 0.25);
    Advance(0.125);
    EXPECT_TRUE(click.IsPlaying());
    Advance(0.125);
    EXPECT_FALSE(click.IsPlaying());
}

TEST_P(AudioManagerTest, LoopingClipKeepsPlayingUntilStopped) {
    // PlayClip takes a file and a category directly, without an item. After 1.25 s the 0.5 s clip
    // has gone round twice and stands at 0.25 s, because the time wraps with each round.
    AudioHandle music = audio->PlayClip(FIXTURES + "/audio/beep.wav", "Music", 1, true);
    Advance(1.25);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Time(), 0.25);
    audio->StopCategory("Music");
    EXPECT_FALSE(music.IsPlaying());
}

TEST_P(AudioManagerTest, HandleOutlivesItsManager) {
    AudioHandle click = audio->Play("switch");
    // Handles are plain values that callers may keep longer than the manager. From here on the
    // handle reports not playing and Stop does nothing, just like a default-constructed one.
    audio.reset();
    EXPECT_FALSE(click.IsPlaying());
    click.Stop();
    AudioHandle empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsPlaying());
    empty.Stop();
}

// The case name becomes the end of the test name, as in
// Backends/AudioManagerTest.HandleOutlivesItsManager/Null, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, AudioManagerTest,
                         testing::Values(BackendCase{"Null", [] { return AudioBackend::CreateNull(); }},
                                         BackendCase{"Device", MakeDevice}),
                         [](const testing::TestParamInfo<BackendCase>& info) { return info.param.name; });

}

namespace {

TEST(AudioManagerLog, UnknownIdIsLoggedOnceAndIgnored) {
    Engine::LogCapture log;
    AudioManager audio;
    // The clip file exists but holds JSON, so this item is found and then fails to load as sound.
    audio.AddItem({"broken", FIXTURES + "/audio/AudioItems.json", "Speech", 1});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(audio.Play("Hallo_Welt").IsValid());
        EXPECT_FALSE(audio.Play("broken").IsValid());
    }
    EXPECT_EQ(audio.CountPlaying("Speech"), 0);
    // Six refused plays give two warnings, one for the unknown id and one for the bad clip. A game
    // that asks every frame would otherwise flood the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("Hallo_Welt", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AudioItems.json", Engine::LogLevel::Warning));
}

TEST(AudioManagerLog, UnreadableItemListKeepsTheItemsAndReports) {
    Engine::LogCapture log;
    AudioManager audio;
    audio.AddItem({"switch", FIXTURES + "/audio/beep.wav", "Effects", 1});
    EXPECT_FALSE(audio.LoadItems(FIXTURES + "/audio/absent.json", FIXTURES));
    // This file exists but is no JSON, so the two calls cover a missing list and an unparsable
    // one, with one error each.
    EXPECT_FALSE(audio.LoadItems(FIXTURES + "/audio/beep.wav", FIXTURES));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_NE(audio.FindItem("switch"), nullptr);
}

// The item list is data: its clips come from below the assets folder, never from the system or from the
// folder the program happens to run in.
TEST(AudioManagerLog, ClipsOutsideTheAssetsAreSkipped) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's list.
    const std::filesystem::path list =
        std::filesystem::temp_directory_path() / ("quillet-items-" + std::to_string(::getpid()) + ".json");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // LoadItems reads it.
    std::ofstream(list) << R"([{"id": "system", "clip": "/usr/share/sounds/alsa/Front_Center.wav"},
                              {"id": "climb", "clip": "../../../../etc/passwd"},
                              {"id": "loud", "clip": "audio/beep", "volume": 1e300},
                              {"id": "switch", "clip": "audio/beep"}])";
    Engine::LogCapture log;
    AudioManager audio;
    // Loading succeeds although two entries are refused: a bad entry is dropped by itself and the
    // rest of the list stays usable.
    ASSERT_TRUE(audio.LoadItems(list.string(), FIXTURES));
    std::filesystem::remove(list);
    EXPECT_EQ(audio.FindItem("system"), nullptr);
    EXPECT_EQ(audio.FindItem("climb"), nullptr);
    EXPECT_TRUE(log.Contains("/usr/share/sounds/alsa/Front_Center.wav lies outside the assets"));
    EXPECT_TRUE(log.Contains("../../../../etc/passwd lies outside the assets"));
    ASSERT_NE(audio.FindItem("loud"), nullptr);
    // 1e300 is valid JSON but far beyond the range of a float, and the item ends up with volume 1.
    EXPECT_EQ(audio.FindItem("loud")->volume, 1.0f);
    ASSERT_NE(audio.FindItem("switch"), nullptr);
    EXPECT_EQ(audio.FindItem("switch")->clip, FIXTURES + "/audio/beep.wav");
}

TEST(AudioManagerLog, EntryWithoutIdIsSkipped) {
    Engine::LogCapture log;
    AudioManager audio;
    ASSERT_TRUE(audio.LoadItems(FIXTURES + "/audio/AudioItems.json", FIXTURES));
    // The single warning belongs to the one broken entry; items with an id are still registered.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_NE(audio.FindItem("Spielende_01"), nullptr);
}

}
