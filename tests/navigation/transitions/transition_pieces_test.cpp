/*
 * These tests check the single tween pieces and the creator that builds them from records. A table
 * of cases drives real panels through one show or hide each and compares the entry position, the
 * state halfway and the final alpha, position and scale. The remaining tests cover how direction
 * and the reverse setting combine, how slides take their distance from the canvas width, and how
 * records map to objects. A finished hide leaves the panel invisible through its alpha, with
 * position and scale back at rest.
 */
#include "TransitionFixture.h"

#include "navigation/transitions/NGNAlphaFadeTween.h"
#include "navigation/transitions/NGNComponentCreator.h"
#include "navigation/transitions/NGNScaleTween.h"
#include "navigation/transitions/NGNSetInactiveExt.h"
#include "navigation/transitions/NGNSetSiblingIndexExt.h"
#include "navigation/transitions/NGNSlideToSideTween.h"

#include <cmath>
#include <functional>
#include <optional>

using namespace TransitionTest;

namespace {

// One row of the table. An empty enterX or midway means that this check is skipped; alpha, x and
// scale are the values expected once the transition is over.
struct PieceCase {
    const char* name;
    TweenParameters piece;
    bool show;
    bool animate;
    NavigationDirection direction;
    // Anchored x right after the call (where a slide enters).
    std::optional<float> enterX;
    // Checked 0.2 s into a 0.4 s animation.
    std::function<void(const NGNPanel&)> midway;
    float alpha;
    float x;
    float scale;
};

// The speed stays at its default, and the midway checks rely on that default lasting longer than
// two frames.
TweenParameters With(TweenType type, const std::function<void(TweenParameters&)>& change = {}) {
    TweenParameters parameters;
    parameters.type = type;
    if (change) change(parameters);
    return parameters;
}

const auto reverse = [](TweenParameters& p) { p.reverseDirection = true; };
const auto noShow = [](TweenParameters& p) { p.animateShow = false; };
const auto noHide = [](TweenParameters& p) { p.animateHide = false; };

// Both bounds are exclusive, so a tween that has not moved yet fails just like one that has
// already finished.
void Between(float value, float low, float high, const char* what) {
    EXPECT_GT(value, low) << what;
    EXPECT_LT(value, high) << what;
}

// Only the range is checked, not the trend, so the same function serves the fade out.
const auto fadingIn = [](const NGNPanel& p) {
    Between(p.GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f, 1.0f, "alpha");
};
const auto shrinkingOrGrowing = [](const NGNPanel& p) { Between(p.transform().localScale().x, 0.0f, 1.0f, "scale"); };
const auto movingRight = [](const NGNPanel& p) { Between(p.transform().anchoredPosition().x, 0.0f, 1920.0f, "x"); };
const auto movingLeft = [](const NGNPanel& p) { Between(p.transform().anchoredPosition().x, -1920.0f, 0.0f, "x"); };

constexpr auto F = NavigationDirection::Forward;
constexpr auto B = NavigationDirection::Back;

// Where a piece takes no part in the show, alpha 0 is expected because the loop sets it beforehand
// and nothing raises it. Where it takes no part in the hide, the panel still ends at alpha 0.
// Reversal acts on forward navigation only: a reversed slide enters from 1920 going forward but
// from -1920 going back, like a plain one. A slide or scale that leaves ends at x 0 and scale 1,
// since both are reset once the panel is invisible.
const PieceCase CASES[] = {
    {"fade in", With(TweenType::AlphaFade), true, true, F, {}, fadingIn, 1.0f, 0.0f, 1.0f},
    {"fade in at once", With(TweenType::AlphaFade), true, false, F, {}, {}, 1.0f, 0.0f, 1.0f},
    {"fade not part of the show", With(TweenType::AlphaFade, noShow), true, true, F, {}, {}, 0.0f, 0.0f, 1.0f},
    {"fade out", With(TweenType::AlphaFade), false, true, B, {}, fadingIn, 0.0f, 0.0f, 1.0f},
    {"scale in", With(TweenType::Scale), true, true, F, {}, shrinkingOrGrowing, 1.0f, 0.0f, 1.0f},
    {"scale not part of the show", With(TweenType::Scale, noShow), true, true, F, {}, {}, 0.0f, 0.0f, 1.0f},
    {"scale out", With(TweenType::Scale), false, true, B, {}, shrinkingOrGrowing, 0.0f, 0.0f, 1.0f},
    {"scale out at once", With(TweenType::Scale), false, false, B, {}, {}, 0.0f, 0.0f, 1.0f},
    {"scale not part of the hide still ends invisible",
     With(TweenType::Scale, noHide),
     false,
     true,
     B,
     {},
     {},
     0.0f,
     0.0f,
     1.0f},
    {"slide in forward from the left", With(TweenType::SlideToSide), true, true, F, -1920.0f, movingLeft, 1.0f, 0.0f,
     1.0f},
    {"slide in back from the left", With(TweenType::SlideToSide), true, true, B, -1920.0f, movingLeft, 1.0f, 0.0f,
     1.0f},
    {"reversed slide in forward from the right", With(TweenType::SlideToSide, reverse), true, true, F, 1920.0f,
     movingRight, 1.0f, 0.0f, 1.0f},
    {"reversed slide in back from the left", With(TweenType::SlideToSide, reverse), true, true, B, -1920.0f, movingLeft,
     1.0f, 0.0f, 1.0f},
    {"slide in at once", With(TweenType::SlideToSide), true, false, F, {}, {}, 1.0f, 0.0f, 1.0f},
    {"slide out to the right", With(TweenType::SlideToSide), false, true, F, {}, movingRight, 0.0f, 0.0f, 1.0f},
    {"reversed slide out forward to the left",
     With(TweenType::SlideToSide, reverse),
     false,
     true,
     F,
     {},
     movingLeft,
     0.0f,
     0.0f,
     1.0f},
    {"reversed slide out back to the right",
     With(TweenType::SlideToSide, reverse),
     false,
     true,
     B,
     {},
     movingRight,
     0.0f,
     0.0f,
     1.0f},
    {"slide not part of the hide still ends invisible at rest",
     With(TweenType::SlideToSide, noHide),
     false,
     true,
     F,
     {},
     {},
     0.0f,
     0.0f,
     1.0f},
};

}

using TransitionPieces = TransitionFixture;

TEST_F(TransitionPieces, EndStatesOfShowAndHide) {
    for (const PieceCase& c : CASES) {
        SCOPED_TRACE(c.name);
        NGNPanel* panel = MakePanel({c.piece});
        Frames(1);
        ASSERT_FALSE(panel->IsOpen());
        if (!c.show) {
            // A hide of a closed panel is ignored, so hide cases must open the panel first; the
            // frame stepped below completes this show.
            panel->Show(false, F);
            // A known starting point for every hide: open, opaque, at rest and at full size.
            panel->GetComponent<Engine::CanvasGroup>()->SetAlpha(1.0f);
            panel->transform().SetAnchoredPosition({0.0f, 0.0f});
            Frames(1);
            ASSERT_TRUE(panel->IsOpen());
        } else
            panel->GetComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);

        // Show cases arrive here with alpha 0, so a final alpha of 1 must be the work of the show.
        if (c.show)
            panel->Show(c.animate, c.direction);
        else
            panel->Hide(c.animate, c.direction);
        if (c.enterX) {
            EXPECT_FLOAT_EQ(X(*panel), *c.enterX);
        }
        // A growing panel has to be at size 0 before the first frame is drawn, not one frame
        // later.
        if (c.show && c.piece.type == TweenType::Scale && c.piece.animateShow) {
            EXPECT_FLOAT_EQ(Scale(*panel), 0.0f);
        }

        if (c.animate) {
            // Two frames are 0.2 s of a 0.4 s animation; the three that follow bring it to 0.5 s,
            // safely past the end.
            Frames(2);
            if (c.midway) {
                c.midway(*panel);
                EXPECT_FALSE(panel->IsOpen()) << "a show opens only at its end; a hide closes at once";
            }
            Frames(3);
        } else
            Frames(1);

        EXPECT_EQ(panel->IsOpen(), c.show);
        EXPECT_NEAR(Alpha(*panel), c.alpha, 1e-4f);
        EXPECT_NEAR(X(*panel), c.x, 1e-3f);
        EXPECT_NEAR(Scale(*panel), c.scale, 1e-4f);
        // Each case gets a new panel under the same parent, so the old one is removed before the
        // next is made.
        Engine::Object::DestroyImmediate(&panel->gameObject());
    }
}

TEST_F(TransitionPieces, ReverseSettingIsNotRewrittenByABackNavigation) {
    NGNPanel* panel = MakePanel({With(TweenType::SlideToSide, reverse)});
    Frames(1);
    // Going back cancels the reversal for this call, so the panel enters from the left at -1920.
    panel->Show(true, B);
    EXPECT_FLOAT_EQ(X(*panel), -1920.0f);
    Frames(5);
    panel->Hide(false, B);
    Frames(1);

    // The cast is to a reference and throws if the first piece is of another class, so the test
    // cannot go on with a wrong object.
    const auto& piece = dynamic_cast<const NGNSlideToSideTween&>(*panel->OwnTransition()->Tweens().at(0));
    EXPECT_TRUE(piece.Parameters().reverseDirection);
    // If the back navigation had cleared the setting, this forward show would enter at -1920
    // instead of 1920.
    panel->Show(true, F);
    EXPECT_FLOAT_EQ(X(*panel), 1920.0f) << "after a back show the next forward show still enters from the right";
}

TEST_F(TransitionPieces, SlideMeasuresTheScreenInCanvasUnits) {
    // The size is changed before the panel is made, and the entry point follows it: -1280 rather
    // than -1920.
    app.SetRootSize({1280.0f, 720.0f});
    NGNPanel* panel = MakePanel({With(TweenType::SlideToSide)});
    Frames(1);
    panel->Show(true, F);
    EXPECT_FLOAT_EQ(X(*panel), -1280.0f);
}

TEST_F(TransitionPieces, CreatorBuildsOnePiecePerRecordInOrder) {
    // The None record yields no object and leaves no gap, so four records give three pieces and
    // AlphaFade moves up to index 1.
    const auto tweens = NGNComponentCreator::CreateTweeningObjects(
        {With(TweenType::Scale), With(TweenType::None), With(TweenType::AlphaFade), With(TweenType::SlideToSide)});
    ASSERT_EQ(tweens.size(), 3u);
    EXPECT_NE(dynamic_cast<NGNScaleTween*>(tweens[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<NGNAlphaFadeTween*>(tweens[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<NGNSlideToSideTween*>(tweens[2].get()), nullptr);

    // Extensions are grouped by trigger. Two triggers occur, so the map has two lists, although
    // one of them stays empty.
    const auto extensions = NGNComponentCreator::CreateExtensionObjects({
        {ExtensionType::None, ExtensionTrigger::BeforeShow, 0},
        {ExtensionType::SetSiblingIndex, ExtensionTrigger::AfterHide, 3},
        {ExtensionType::DisableAfterHide, ExtensionTrigger::AfterHide, 0},
    });
    ASSERT_EQ(extensions.size(), 2u);
    EXPECT_TRUE(extensions.at(ExtensionTrigger::BeforeShow).empty()) << "a None record only makes the list";
    const auto& afterHide = extensions.at(ExtensionTrigger::AfterHide);
    // Both AfterHide records land in one list in the order given, so the sibling index extension
    // precedes the one for deactivation.
    ASSERT_EQ(afterHide.size(), 2u);
    const auto* sibling = dynamic_cast<NGNSetSiblingIndexExt*>(afterHide[0].get());
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(sibling->Parameters().index, 3);
    EXPECT_NE(dynamic_cast<NGNSetInactiveExt*>(afterHide[1].get()), nullptr);
}

TEST_F(TransitionPieces, ShowWithoutArgumentsGoesForwardAndHideGoesBack) {
    NGNPanel* panel = MakePanel({With(TweenType::SlideToSide, reverse)});
    Frames(1);
    panel->Show();
    EXPECT_FLOAT_EQ(X(*panel), 1920.0f) << "forward: the reversed slide enters from the right";
    Frames(5);
    panel->Hide();
    // The position must be read in flight, because a finished slide is put back to x 0 and would
    // fail the check.
    Frames(2);
    EXPECT_GT(X(*panel), 0.0f) << "back: no reverse, so it leaves to the right";
}
