/*
 * Checks how tweens treat the object they animate: which values the shortcuts write, what a kill
 * by target reaches, and what becomes of a tween or a sequence once its target is destroyed. The
 * fixture supplies two objects; a test starts tweens on them and advances whole frames with Steps,
 * 30 frames making half a second. Callbacks write to the shared journal, mostly as a text with the
 * frame number, so one comparison shows which of them ran, when and in what order.
 */
#include "TweenTestApp.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::Linear;

// Stand-ins with the accessors of a canvas group and of a graphic, to show the shortcuts' requirements.
class GroupLike : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1.0f;
};

class GraphicLike : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    Color _color = Color::WHITE;
};

// Not an engine object: the shortcut works on it, just without binding.
struct PlainFader {
    float value = 0.0f;
    float alpha() const { return value; }
    void SetAlpha(float a) { value = a; }
};

class TweenTargets : public Testing::TweenTest {
protected:
    // Held as references, so a test that destroys one of the objects must not use that member
    // afterwards.
    GameObject& a = *GameObject::Create("a");
    GameObject& b = *GameObject::Create("b");
};

TEST_F(TweenTargets, ShortcutsReachTheirEndValues) {
    RectTransform& t = a.transform();
    RectTransform& u = b.transform();
    Tweens::MoveAnchored(t, {30.0f, -40.0f}, 0.5f);
    Tweens::Scale(t, 2.0f, 0.5f);
    Tweens::RotateZ(t, 90.0f, 0.5f);
    Tweens::Size(t, {200.0f, 50.0f}, 0.5f);
    Tweens::MoveLocal(u, {5.0f, 6.0f, 7.0f}, 0.5f);
    GroupLike& group = *a.AddComponent<GroupLike>();
    GraphicLike& graphic = *b.AddComponent<GraphicLike>();
    // A local of the test, so its tween has to end before the scope does: its 0.5 s are the 30
    // frames stepped below.
    PlainFader plain;
    Tweens::Fade(group, 0.25f, 0.5f);
    // For a graphic the fade moves the alpha alone: white (1, 1, 1, 1) ends as (1, 1, 1, 0).
    Tweens::Fade(graphic, 0.0f, 0.5f);
    Tweens::Fade(plain, 1.0f, 0.5f);
    Steps(30);
    EXPECT_EQ(t.anchoredPosition(), Vec2(30.0f, -40.0f));
    EXPECT_EQ(t.localScale(), Vec3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(t.localEulerAngles(), Vec3(0.0f, 0.0f, 90.0f));
    EXPECT_EQ(t.sizeDelta(), Vec2(200.0f, 50.0f));
    EXPECT_EQ(u.localPosition(), Vec3(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(group.alpha(), 0.25f);
    EXPECT_EQ(graphic.color(), Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(plain.value, 1.0f);
}

TEST_F(TweenTargets, AxisAndWorldShortcutsLeaveTheOtherValuesAlone) {
    RectTransform& t = a.transform();
    t.SetAnchoredPosition({10.0f, 20.0f});
    b.transform().SetParent(t, false);
    RectTransform& child = b.transform();
    GraphicLike& graphic = *a.AddComponent<GraphicLike>();
    Tweens::MoveAnchoredY(t, 50.0f, 0.25f);
    // The target is a world position, while the parent moves for part of the same time.
    Tweens::Move(child, {300.0f, 400.0f, 0.0f}, 0.5f);
    Tweens::Tint(graphic, Color(0.0f, 0.5f, 1.0f, 0.5f), 0.5f);
    Steps(15);
    EXPECT_EQ(t.anchoredPosition(), Vec2(10.0f, 50.0f));
    // 0.2 s are 12 frames, so the parent stops at frame 27. The child's tween runs until frame 30
    // and has steps left to make up for the shift.
    Tweens::MoveAnchoredX(t, -10.0f, 0.2f);
    Steps(15);
    EXPECT_EQ(t.anchoredPosition(), Vec2(-10.0f, 50.0f));
    // The parent moved under the child's tween, which still ends on its world target.
    EXPECT_NEAR(child.position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(child.position().y, 400.0f, 1e-3f);
    EXPECT_EQ(graphic.color(), Color(0.0f, 0.5f, 1.0f, 0.5f));
}

TEST_F(TweenTargets, KillByTargetStopsOnlyThatTargetsTweens) {
    Tween onA = Tweens::MoveAnchoredX(a.transform(), 100.0f, 1.0f).OnKill(Note("a killed"));
    Tween onB = Tweens::MoveAnchoredX(b.transform(), 100.0f, 1.0f).OnComplete(Note("b complete"));
    float free = 0.0f;
    // The target is the object here, while the two tweens above are bound to transforms.
    Linear(free, 1.0f, 1.0f).SetTarget(a).OnKill(Note("free killed"));
    Steps(30);
    const float stoppedAt = a.transform().anchoredPosition().x;
    // Ends onA at frame 30. The free tween stays out of the journal until frame 40, so a kill of
    // the transform does not reach tweens bound to its object.
    Tweens::Kill(a.transform());
    Steps(10);
    EXPECT_EQ(a.transform().anchoredPosition().x, stoppedAt);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    // With true the tween is completed instead of dropped: x jumps from its value at frame 40 to
    // 100 and OnComplete runs.
    Tweens::Kill(b.transform(), true);
    EXPECT_EQ(b.transform().anchoredPosition().x, 100.0f);
    // Bound to the object itself, not to its transform; a kill of the object finds it.
    Tweens::Kill(a);
    EXPECT_THAT(journal, ElementsAre("a killed@30", "b complete@40", "free killed@40"));
}

TEST_F(TweenTargets, KillByTargetDropsItsStepsInsideSequencesAndTheRestGoesOn) {
    Tweens::NewSequence()
        .Append(Tweens::MoveAnchoredX(a.transform(), 100.0f, 1.0f))
        .Join(Tweens::MoveAnchoredX(b.transform(), 100.0f, 1.0f))
        .OnComplete(Note("complete"));
    Steps(30);
    const float stoppedAt = a.transform().anchoredPosition().x;
    // Both steps start together and last 60 frames. Dropping one halfway leaves the sequence's
    // length as it was, so it still completes at frame 60.
    Tweens::Kill(a.transform());
    Steps(30);
    EXPECT_EQ(a.transform().anchoredPosition().x, stoppedAt);
    EXPECT_EQ(b.transform().anchoredPosition().x, 100.0f);
    EXPECT_THAT(journal, ElementsAre("complete@60"));
}

// The order of creation matters: the tween on first is stepped before the one on b, and that one
// before the one on a. In frame 1 the first callback completes b, whose callback kills a before a
// has had a step, hence no "a update" and an x still at 0. Frame 2 runs the first callback again
// with nothing left to kill on b.
TEST_F(TweenTargets, CallbacksMayKillAndCompleteTweensFurtherOnInTheSamePass) {
    float first = 0.0f;
    Linear(first, 1.0f, 1.0f).OnUpdate([&] { Tweens::Kill(b.transform(), true); });
    Tweens::MoveAnchoredX(b.transform(), 100.0f, 1.0f).OnComplete([&] {
        journal.push_back("b complete");
        Tweens::Kill(a.transform());
    });
    Tweens::MoveAnchoredX(a.transform(), 100.0f, 1.0f).OnUpdate(Note("a update")).OnKill(Note("a kill"));
    Steps(2);
    EXPECT_EQ(b.transform().anchoredPosition().x, 100.0f);
    EXPECT_EQ(a.transform().anchoredPosition().x, 0.0f);
    EXPECT_THAT(journal, ElementsAre("b complete", "a kill@1"));
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TweenTargets, TweenDiesSilentlyWithItsDestroyedTarget) {
    Tween tween = Tweens::MoveAnchoredX(a.transform(), 100.0f, 1.0f)
                      .OnUpdate(Note("update"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    Steps(1);
    // Takes effect at the end of the next frame, so the tween gets one more update at frame 2.
    // After that neither OnComplete nor OnKill runs.
    Object::Destroy(a);
    Steps(1);  // still alive in this frame's tween phase; gone after its late update
    EXPECT_FALSE(tween.IsActive());
    Steps(60);
    EXPECT_THAT(journal, ElementsAre("update@1", "update@2"));
}

TEST_F(TweenTargets, CallbackThatDestroysItsOwnTargetEndsTheTween) {
    Tween tween = Tweens::MoveAnchoredX(a.transform(), 100.0f, 1.0f);
    // The target vanishes in the middle of the tween's own step. The handle stays valid to ask,
    // and the remaining frames show that OnComplete is not run late.
    tween.OnUpdate([this] { Object::DestroyImmediate(a); }).OnComplete(Note("complete"));
    Steps(60);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTargets, SequenceStepWhoseTargetDiesIsSkippedAndTheSequenceFinishes) {
    GameObject& doomed = *GameObject::Create("doomed");
    Tween step = Tweens::MoveAnchoredX(doomed.transform(), 100.0f, 0.5f).OnComplete(Note("doomed complete"));
    // Frames 1 to 15 belong to the first step, frames 16 to 45 to the joined pair. The target dies
    // at frame 20, and the surviving partner still carries the sequence to frame 45.
    Tweens::NewSequence()
        .Append(Tweens::MoveAnchoredX(b.transform(), 50.0f, 0.25f))
        .Append(step)
        .Join(Tweens::MoveAnchoredY(b.transform(), 50.0f, 0.5f))
        .OnComplete(Note("complete"));
    Steps(20);
    Object::DestroyImmediate(doomed);
    Steps(25);
    EXPECT_FALSE(step.IsActive());
    EXPECT_EQ(b.transform().anchoredPosition(), Vec2(50.0f, 50.0f));
    EXPECT_THAT(journal, ElementsAre("complete@45"));
}

}
}
