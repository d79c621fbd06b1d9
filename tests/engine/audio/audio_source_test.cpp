/*
 * Plays an AudioSource inside a headless application and checks its state after a counted number
 * of frames. SetUp makes the manager the main one, attaches it to the application and loads an
 * empty scene before it creates the object. From then on app.Step() moves the clip on, and the
 * tests read both the source and the manager's count for its category.
 */
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine;

const std::string FIXTURES = QUILLET_TEST_FIXTURES;

// Frames of 1/8 s, so the manager's real-time bookkeeping lands exactly on clip ends.
class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        audio.MakeMain();
        audio.AttachTo(app);
        app.Scenes().RegisterScene("Audio", [](Scene&) {});
        app.Scenes().LoadScene("Audio");
        source = GameObject::Create("Musik")->AddComponent<AudioSource>();
        source->clip = FIXTURES + "/audio/chime";
        source->category = "Music";
    }

    // Declared first and so destroyed last: the manager attached to it goes while the application
    // still exists.
    Application app{ApplicationOptions::Headless(0.125)};
    AudioManager audio;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysOnceUntilTheClipEnds) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.CountPlaying("Music"), 1);
    // The 1.25 s chime lasts ten frames of 0.125 s, so it is still playing after nine.
    for (int i = 0; i < 9; ++i) app.Step();
    EXPECT_TRUE(source->isPlaying());
    app.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndTimeScaleDoesNotMatter) {
    source->loop = true;
    source->Play();
    // At scale zero game time stands still, yet two frames move the clip by 0.25 s.
    Time::SetTimeScale(0);
    app.Step();
    app.Step();
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    app.Step();
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_DOUBLE_EQ(source->time(), 0.25);
    for (int i = 0; i < 20; ++i) app.Step();
    EXPECT_TRUE(source->isPlaying());
    // The scale is static state, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsIt) {
    source->playOnAwake = true;
    // playOnAwake was set after the component had been added, so it is switched off and on again
    // to let enabling start the clip.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.CountPlaying("Music"), 0);

    source->SetEnabled(true);
    Object::DestroyImmediate(source->gameObject());
    EXPECT_EQ(audio.CountPlaying("Music"), 0);
}

TEST_F(AudioSourceTest, ClipPathsResolveBelowTheAssetsFolder) {
    ASSERT_TRUE(audio.LoadItems(FIXTURES + "/audio/AudioItems.json", FIXTURES));
    // A relative path without extension; it needs the assets folder that LoadItems was given
    // above.
    source->clip = "audio/beep";
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

}
