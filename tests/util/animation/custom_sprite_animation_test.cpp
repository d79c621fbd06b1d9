/*
 * Plays sprite animations in a headless app and checks which frame shows at each step, when the
 * end is notified and what stopping or switching off does. The two Make helpers build the two
 * kinds of animation, one that swaps sprites on an image and one that switches frame objects on
 * and off. In most tests the animation's frame time equals the app's step, so one step moves one
 * frame. Callbacks count into a shared member, which tells a missing notification from a doubled
 * one.
 */
#include "engine/assets/Sprite.h"
#include "util/animation/CustomSpriteAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Brambly::Animation {
namespace {

// Used both as the app's step and as the animations' frame time.
constexpr float FRAME = 0.1f;

class SpriteAnimationTest : public ::testing::Test {
protected:
    // The time scale is static, and the real-time test ends with it at 0, which would stand still
    // every test after it.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // The sprites are blank and differ just by their pointers, which is enough to compare what the
    // image shows. The image member follows the latest call, while each animation keeps its own
    // image.
    CustomSpriteAnimation& MakeWithSprites(int count) {
        Engine::GameObject* object = Engine::GameObject::Create("Anim");
        image = object->AddComponent<Engine::Image>();
        auto* anim = object->AddComponent<CustomSpriteAnimation>();
        for (int i = 0; i < count; ++i) anim->sprites.push_back(std::make_shared<Engine::Sprite>());
        anim->imageComponent = image;
        anim->timePerFrameInSeconds = FRAME;
        return *anim;
    }

    CustomSpriteAnimation& MakeWithObjects(int count) {
        Engine::GameObject* object = Engine::GameObject::Create("Anim");
        auto* anim = object->AddComponent<CustomSpriteAnimation>();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* frame = Engine::GameObject::Create("Frame");
            frame->AddComponent<Engine::Image>();
            frame->transform().SetParent(&object->transform(), false);
            // Frames start switched off, so an active one has been shown by the animation itself.
            frame->SetActive(false);
            anim->spritesGO.push_back(frame);
        }
        anim->timePerFrameInSeconds = FRAME;
        return *anim;
    }

    // The frames shown from Play until the animation stops (or `limit` steps pass).
    std::vector<int> Run(CustomSpriteAnimation& anim, int limit = 40) {
        // Play shows its first frame at once, so that frame is noted before any step.
        std::vector<int> shown{anim.SpriteIndex()};
        for (int i = 0; i < limit; ++i) {
            app.Step();
            // Checked before noting the index, or the last frame would be listed twice. With two
            // frames the steps give 0, then 1, then the stop, so the result is {0, 1}. The limit
            // ends the loop for an animation that does not stop.
            if (!anim.isRunning()) break;
            shown.push_back(anim.SpriteIndex());
        }
        return shown;
    }

    // Reads each frame's own switch, so the result does not depend on whether the parent is
    // active.
    static std::vector<bool> Active(const CustomSpriteAnimation& anim) {
        std::vector<bool> active;
        for (const auto& frame : anim.spritesGO) active.push_back(frame->activeSelf());
        return active;
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::Image* image = nullptr;
    int finished = 0;
};

TEST_F(SpriteAnimationTest, PlaysTheFramesOfEachMode) {
    // A repeat count of 1 means two passes: four frames forwards give eight entries. In ping-pong
    // each pass turns the direction and does not show the turning frame twice, so 0, 1, 2, 3 goes
    // on with 2, 1, 0. That is why reverseAfter is true after one or three passes from a forward
    // start, and back to false after two.
    struct Case {
        const char* name;
        int frames;
        bool reverse, pingPong;
        int repeats;
        std::vector<int> shown;
        bool reverseAfter;
    };
    const Case cases[] = {
        {"forwards, one repeat", 4, false, false, 1, {0, 1, 2, 3, 0, 1, 2, 3}, false},
        {"backwards", 4, true, false, 0, {3, 2, 1, 0}, true},
        {"backwards, one repeat", 3, true, false, 1, {2, 1, 0, 2, 1, 0}, true},
        {"ping-pong, one repeat", 4, false, true, 1, {0, 1, 2, 3, 2, 1, 0}, false},
        {"ping-pong, no repeat", 4, false, true, 0, {0, 1, 2, 3}, true},
        {"ping-pong backwards", 3, true, true, 1, {2, 1, 0, 1, 2}, true},
        {"ping-pong, one frame", 1, false, true, 2, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomSpriteAnimation& anim = MakeWithSprites(c.frames);
        anim.playReverse = c.reverse;
        anim.playPingPong = c.pingPong;
        anim.repeatCount = c.repeats;
        finished = 0;
        // Backwards from frame 0 would already be at its end.
        anim.Play(c.reverse ? c.frames - 1 : 0, [this] { ++finished; });
        EXPECT_EQ(Run(anim), c.shown);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(anim.playReverse, c.reverseAfter);
        // The last frame shown stays on the image after the animation has ended.
        EXPECT_EQ(image->sprite(), anim.sprites[std::size_t(c.shown.back())]);
    }
}

TEST_F(SpriteAnimationTest, NotifiesOneFrameTimeAfterTheLastFrame) {
    CustomSpriteAnimation& anim = MakeWithSprites(2);
    anim.StartAnim([this] { ++finished; });
    // The start shows frame 0 and this step shows frame 1; the end is notified a further step
    // later, when frame 1 has had its 0.1 s.
    app.Step();
    EXPECT_EQ(anim.SpriteIndex(), 1);
    EXPECT_EQ(finished, 0) << "the last frame stays for its own frame time";
    app.Step();
    EXPECT_EQ(finished, 1);
    app.RunFor(1.0);
    EXPECT_EQ(finished, 1) << "one-shot";
}

TEST_F(SpriteAnimationTest, EndsWithoutNotifyingWhenThereIsNothingToPlay) {
    CustomSpriteAnimation& empty = MakeWithSprites(0);
    // With no frames the animation ends without calling back, so a caller cannot count on the
    // callback when the list may be empty.
    empty.StartAnim([this] { ++finished; });
    app.RunFor(1.0);
    EXPECT_FALSE(empty.isRunning());
    EXPECT_EQ(finished, 0);

    CustomSpriteAnimation& endless = MakeWithSprites(3);
    // A count of -1 repeats without end; 5 s are about 50 steps, far more than three frames need.
    endless.repeatCount = -1;
    endless.StartAnim([this] { ++finished; });
    app.RunFor(5.0);
    EXPECT_TRUE(endless.isRunning());
    endless.StopAnim();
    // StopAnim leaves the current frame showing, and later steps must not move it.
    const int frame = endless.SpriteIndex();
    app.RunFor(1.0);
    EXPECT_EQ(endless.SpriteIndex(), frame);
    EXPECT_EQ(finished, 0) << "an endless animation ends only by StopAnim, silently";
}

TEST_F(SpriteAnimationTest, BackwardsFromTheFirstFrameIsAlreadyAtItsEnd) {
    CustomSpriteAnimation& anim = MakeWithSprites(3);
    anim.playReverse = true;
    // StartAnim begins at frame 0, which is where a backward run ends. The callback comes within
    // this call, before any step, so the caller must be ready for it.
    anim.StartAnim([this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim.isRunning());
}

TEST_F(SpriteAnimationTest, PlayWhileRunningRedirectsTheNextFrame) {
    CustomSpriteAnimation& anim = MakeWithSprites(6);
    anim.StartAnim(nullptr);
    app.Step();
    // Frame 1 is showing here. The running animation takes up the new index at its next step, so 4
    // follows 1 instead of 2.
    anim.Play(4, [this] { ++finished; });
    app.Step();
    EXPECT_EQ(anim.SpriteIndex(), 4);
    app.Step();
    EXPECT_EQ(anim.SpriteIndex(), 5);
    app.RunFor(1.0);
    EXPECT_EQ(finished, 1) << "the redirecting Play's notification is the one called";
}

TEST_F(SpriteAnimationTest, FrameObjectsShowOneAtATime) {
    CustomSpriteAnimation& anim = MakeWithObjects(3);
    anim.StartAnim(nullptr);
    EXPECT_EQ(Active(anim), (std::vector<bool>{true, false, false}));
    app.Step();
    EXPECT_EQ(Active(anim), (std::vector<bool>{false, true, false}));
    anim.StopAnim();
    // The jump goes from frame 1 back to frame 0, so frame 1 has to be switched off although no
    // step is made.
    anim.ShowSpriteAtIndex(0);
    EXPECT_EQ(Active(anim), (std::vector<bool>{true, false, false})) << "a jump leaves no other frame lit";
    anim.DisableAndHide();
    EXPECT_EQ(Active(anim), (std::vector<bool>{false, false, false}));
}

TEST_F(SpriteAnimationTest, CrossFadeHandsOverWithinOneFrameTime) {
    CustomSpriteAnimation& anim = MakeWithObjects(2);
    anim.alphaTweenPhase = true;
    // Ten app steps now fit into one frame time, so the fade can be read halfway.
    anim.timePerFrameInSeconds = 1.0f;
    anim.StartAnim(nullptr);
    // Nothing was shown before frame 0, yet frame 1 is active too: the frame before the first is
    // the last one of the list.
    EXPECT_EQ(Active(anim), (std::vector<bool>{true, true})) << "both show while they cross";
    app.RunFor(0.5);
    const float incoming = anim.spritesGO[0]->GetComponent<Engine::Image>()->color().a;
    const float outgoing = anim.spritesGO[1]->GetComponent<Engine::Image>()->color().a;
    EXPECT_GT(incoming, 0.0f);
    EXPECT_LT(incoming, 1.0f);
    EXPECT_GT(outgoing, 0.0f);
    EXPECT_LT(outgoing, 1.0f);
    anim.StopAnim();
    // Brings the time since the start to 1.1 s, just past one frame time. The outgoing frame must
    // be switched off by then even though the animation was stopped halfway through the fade.
    app.RunFor(0.6);
    EXPECT_EQ(Active(anim), (std::vector<bool>{true, false})) << "the faded frame goes";
    EXPECT_FLOAT_EQ(anim.spritesGO[0]->GetComponent<Engine::Image>()->color().a, 1.0f);
}

TEST_F(SpriteAnimationTest, RealTimeAnimationRunsWhileTheGameIsPaused) {
    CustomSpriteAnimation& gameTime = MakeWithSprites(4);
    CustomSpriteAnimation& realTime = MakeWithSprites(4);
    realTime.useRealTime = true;
    // Both start while the clock still runs, so the time source is all that sets them apart. After
    // two steps the one on game time is still at 0 and the other is at 2.
    gameTime.StartAnim(nullptr);
    realTime.StartAnim(nullptr);
    Engine::Time::SetTimeScale(0.0f);
    app.Step();
    app.Step();
    EXPECT_EQ(gameTime.SpriteIndex(), 0);
    EXPECT_EQ(realTime.SpriteIndex(), 2);
}

TEST_F(SpriteAnimationTest, PlaysAgainAfterItsObjectWasSwitchedOff) {
    CustomSpriteAnimation& anim = MakeWithSprites(3);
    anim.repeatCount = -1;
    anim.StartAnim(nullptr);
    anim.gameObject().SetActive(false);
    // Switching the object off has to end the run as well. If it still counted as running, the
    // next StartAnim could be taken for a redirect, with no routine left to carry it out.
    EXPECT_FALSE(anim.isRunning());
    anim.gameObject().SetActive(true);
    anim.StartAnim(nullptr);
    app.Step();
    EXPECT_EQ(anim.SpriteIndex(), 1) << "a fresh routine steps the frames";
}

// A caller waiting for the end of a Play on an inactive object gets it once the object is shown; one
// stopped before that gets none.
TEST_F(SpriteAnimationTest, PlayOnAnInactiveObjectStartsWhenItBecomesActive) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "played");
        CustomSpriteAnimation& anim = MakeWithSprites(3);
        anim.gameObject().SetActive(false);
        finished = 0;
        anim.Play(-1, [this] { ++finished; });
        app.RunFor(1.0);
        EXPECT_EQ(finished, 0);
        if (stopped) anim.StopAnim();
        anim.gameObject().SetActive(true);
        // The waiting Play begins as soon as the object is switched on, without a step, unless
        // StopAnim has withdrawn it.
        EXPECT_EQ(anim.isRunning(), !stopped);
        app.RunFor(1.0);
        EXPECT_EQ(finished, stopped ? 0 : 1);
    }
}

TEST_F(SpriteAnimationTest, PlayOnAwakeStartsOnceTheSceneSetItUp) {
    Engine::GameObject* object = Engine::GameObject::Create("Anim");
    auto* anim = object->AddComponent<CustomSpriteAnimation>();
    anim->sprites = {std::make_shared<Engine::Sprite>(), std::make_shared<Engine::Sprite>()};
    // Set after AddComponent has returned, so the component must read the flag and the callback
    // later than its creation. No image is assigned either, and the playback still has to reach
    // its end.
    anim->playOnAwake = true;
    anim->OnPlaybackFinished = [this] { ++finished; };
    app.RunFor(1.0);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Brambly::Animation
