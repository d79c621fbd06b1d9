/*
 * Drives the looping carousel with simulated fingers and direct moves, and checks where its cells
 * end up, which events it raises and how a linked pager follows. Make builds a full-screen view
 * with a centred row of cells, so a content offset of 0 puts cell 0 in the middle and cell i is
 * reached at -i * CELL. Tests then drag or move, let the snap finish with Settle, and compare
 * indexes and positions. The event lists belong to the fixture and collect from each carousel made
 * in the same test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "util/carousel/CarouselPagerLink.h"
#include "util/carousel/Pager.h"
#include "util/carousel/ScrollRectGridLoopable.h"
#include "util/screen/ScreenValues.h"

namespace Brambly::OldScripts {
namespace {

constexpr float CELL = 400.0f;
// Turns the frame counts of the drags into durations: 5 frames take 0.1 seconds and 25 take half a
// second.
constexpr float FRAME = 0.02f;
const Engine::Vec2 MIDDLE{960.0f, 540.0f};

// The area that takes the drags.
class Surface final : public Engine::Graphic {
public:
    void Draw(Engine::UiDrawContext&) override {}
};

class CarouselTest : public ::testing::Test {
protected:
    // Screen size and density are fixed, so distances in pixels mean the same on any machine.
    void SetUp() override {
        Utils::ScreenValues::Reset({1920, 1080, float(Utils::ScreenValues::REFERENCE_DPI)});
        app.Scenes().RegisterScene("Carousel", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Carousel");
    }
    // Input state is global; a pointer left over from one test would otherwise reach the next.
    void TearDown() override { Engine::Input::Reset(); }

    ScrollRectGridLoopable& Make(int cells, bool loopable = true) {
        Engine::GameObject* view = Engine::GameObject::Create("View");
        Engine::RectTransform& viewRect = view->transform();
        // Anchors from 0 to 1 with no extra size stretch the view over its parent, so a drag from
        // the middle always starts on it.
        viewRect.SetAnchorMin({0, 0});
        viewRect.SetAnchorMax({1, 1});
        viewRect.SetSizeDelta({0, 0});
        view->AddComponent<Surface>();
        Engine::GameObject* row = Engine::GameObject::Create("Content", view);
        // The row is anchored at the centre, which makes the middle of the view the spot where the
        // current cell belongs.
        row->transform().SetAnchorMin({0.5f, 0.5f});
        row->transform().SetAnchorMax({0.5f, 0.5f});
        Engine::GameObject* sizer = Engine::GameObject::Create("Sizer", view);
        sizer->transform().SetSizeDelta({CELL, 300.0f});
        for (int i = 0; i < cells; ++i) AddCell(row->transform());
        auto* carousel = view->AddComponent<ScrollRectGridLoopable>();
        carousel->content = &row->transform();
        // The sizer stands outside the row, so it supplies the cell size without being counted as
        // a cell.
        carousel->contentElementSizer = &sizer->transform();
        carousel->SetLoopable(loopable);
        carousel->SwitchToNextElement.Add(this, [this](int i) { next.push_back(i); });
        carousel->SwitchToPreviousElement.Add(this, [this](int i) { previous.push_back(i); });
        carousel->CurrentElementChanged.Add(this, [this](int i) { changed.push_back(i); });
        // One step lets the carousel take in its cells before a test reads or moves it.
        app.Step();
        return *carousel;
    }
    static void AddCell(Engine::RectTransform& row) {
        Engine::GameObject* cell = Engine::GameObject::Create("Cell", &row.gameObject());
        cell->transform().SetSizeDelta({CELL, 300.0f});
    }
    static float ContentX(const ScrollRectGridLoopable& c) { return c.content->anchoredPosition().x; }
    // Where cell i stands relative to the reference spot.
    static float CellAt(const ScrollRectGridLoopable& c, int i) {
        // Looping can place a cell on the other side of the row, so its position has to be read
        // from the cell itself; index times width would be wrong there.
        return ContentX(c) + c.content->GetChild(i).anchoredPosition().x;
    }
    // Half a second is well beyond the length of a snap, which is over after 0.22 seconds at the
    // latest.
    void Settle() { app.RunFor(0.5); }
    // Pointer -1 is the mouse and 0 the first touch. A negative dx pulls the row left, towards
    // higher indexes.
    void DragBy(float dx, int frames, int pointer = -1) {
        Engine::InputSimulator finger(pointer);
        finger.Drag(app, MIDDLE, {MIDDLE.x + dx, MIDDLE.y}, frames);
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::InputSystem input{app};
    std::vector<int> next, previous, changed;
};

TEST_F(CarouselTest, LoopsFromTheLastCellToTheFirst) {
    ScrollRectGridLoopable& carousel = Make(5);
    carousel.MoveImmedaitelyTo(4);
    app.Step();
    // The return value and the event name the target at once, while the row is still on its way
    // there.
    EXPECT_EQ(carousel.MoveToNextAnimated(), 0);
    EXPECT_EQ(next, std::vector<int>{0});
    Settle();
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    EXPECT_NEAR(CellAt(carousel, 0), 0.0f, 0.01f);
    EXPECT_EQ(changed.back(), 0);

    carousel.MoveImmedaitelyTo(4);
    Settle();
    // The first half of the test already recorded a 0, so the list must be emptied for the drag to
    // prove its own event.
    next.clear();
    DragBy(-CELL * 0.6f, 30);
    Settle();
    EXPECT_EQ(next, std::vector<int>{0}) << "a left drag past the threshold from the last cell goes on to the first";
    EXPECT_EQ(carousel.SnappedIndex(), 0);
    EXPECT_NEAR(CellAt(carousel, 0), 0.0f, 0.01f);
    // Without wrapping, cell 4 would stand four widths to the right of cell 0. Here it is one
    // width to the left, ready for a drag back.
    EXPECT_NEAR(CellAt(carousel, 4), -CELL, 0.01f) << "the last cell waits on the left";
}

// A drag beyond either end springs back to the end cell. At the first cell the test also checks
// that no switch event is raised.
TEST_F(CarouselTest, WithoutLoopingTheEndsHold) {
    ScrollRectGridLoopable& carousel = Make(5, false);
    DragBy(CELL * 0.6f, 30);
    Settle();
    EXPECT_EQ(carousel.SnappedIndex(), 0);
    EXPECT_TRUE(next.empty());
    EXPECT_TRUE(previous.empty());
    EXPECT_NEAR(ContentX(carousel), 0.0f, 0.01f);
    carousel.MoveImmedaitelyTo(4);
    DragBy(-CELL * 0.6f, 30);
    Settle();
    EXPECT_EQ(carousel.SnappedIndex(), 4);
}

TEST_F(CarouselTest, DragDistanceAndDurationPickTheCell) {
    struct Case {
        const char* name;
        float dx;
        int frames;
        int expected;
    };
    // All cases start from cell 1. Moving 30 pixels in 0.1 seconds counts as a flick and goes on,
    // while the same 30 in half a second falls short of the 200-pixel threshold and returns. 240
    // pixels pass it in either direction. The last case moves 880 pixels, or 2.2 cells, to
    // position 3.2, and the nearest cell is 3.
    const Case cases[] = {
        {"a quick flick below the half-cell threshold", -30.0f, 5, 2},
        {"the same distance slowly", -30.0f, 25, 1},
        {"a slow drag past the threshold", -CELL * 0.6f, 25, 2},
        {"a slow drag to the right", CELL * 0.6f, 25, 0},
        {"a drag over more than a cell snaps to the nearest", -CELL * 2.2f, 60, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollRectGridLoopable& carousel = Make(5);
        carousel.MoveImmedaitelyTo(1);
        app.Step();
        DragBy(c.dx, c.frames);
        Settle();
        EXPECT_EQ(carousel.SnappedIndex(), c.expected);
        EXPECT_NEAR(CellAt(carousel, c.expected), 0.0f, 0.01f);
        // The old view covers the same area, so it is switched off before the next case drags
        // there.
        carousel.gameObject().SetActive(false);
    }
}

TEST_F(CarouselTest, FollowsTheFingerOneToOneWithMouseAndTouch) {
    for (int pointer : {-1, 0}) {
        SCOPED_TRACE(pointer);
        ScrollRectGridLoopable& carousel = Make(5);
        Engine::InputSimulator finger(pointer);
        finger.Press(MIDDLE);
        app.Step();
        // The path starts with a small move and later turns back from -130 to -90. The offset must
        // equal the finger's at each point, so there may be no dead zone at the start and no jump
        // when the drag is recognised.
        for (float dx : {-15.0f, -60.0f, -130.0f, -90.0f}) {
            finger.Move({MIDDLE.x + dx, MIDDLE.y});
            app.Step();
            EXPECT_NEAR(ContentX(carousel), dx, 0.01f) << "the row stays under the finger, threshold included";
        }
        finger.Release();
        app.Step();
        carousel.gameObject().SetActive(false);
    }
}

TEST_F(CarouselTest, SnapEasesOut) {
    ScrollRectGridLoopable& carousel = Make(5);
    carousel.MoveAnimatedTo(2);
    // Two cells to the left is -800, so the halfway check below expects about -600.
    const float target = -2.0f * CELL;
    for (int i = 0; i < 5; ++i) app.Step();
    // The default ease (out-quad) covers three quarters of the way in half the time.
    EXPECT_NEAR(ContentX(carousel), 0.75f * target, 1.0f);
    EXPECT_TRUE(carousel.IsSnapping());
    // Adds up to 0.22 seconds since the start, just past the end of the snap.
    app.RunFor(0.12);
    EXPECT_FALSE(carousel.IsSnapping());
    EXPECT_FLOAT_EQ(ContentX(carousel), target);
}

TEST_F(CarouselTest, InteractableOffIgnoresDragsButNotMoves) {
    ScrollRectGridLoopable& carousel = Make(5);
    carousel.SetInteractable(false);
    DragBy(-CELL, 30);
    Settle();
    EXPECT_NEAR(ContentX(carousel), 0.0f, 0.01f);
    // Switching interaction off blocks the pointer alone; moves made from code still work.
    carousel.MoveImmedaitelyTo(3);
    EXPECT_EQ(carousel.SnappedIndex(), 3);
}

TEST_F(CarouselTest, NoCellsOrOneCellNeverBreaks) {
    ScrollRectGridLoopable& empty = Make(0);
    // -1 stands for "no cell", both as the result of a move and as the current index.
    EXPECT_EQ(empty.MoveToNextAnimated(), -1);
    empty.MoveAnimatedTo(2);
    DragBy(-CELL, 10);
    Settle();
    EXPECT_EQ(empty.CurrentIndex(), -1);
    EXPECT_EQ(empty.GetCurrentScrollValue(), 0.0f);
    EXPECT_TRUE(empty.GetVisibleChildIndexes().empty());
    empty.gameObject().SetActive(false);

    ScrollRectGridLoopable& single = Make(1);
    // A single cell cannot loop even when looping is asked for, so the drag springs back and the
    // next cell is the cell itself.
    EXPECT_FALSE(single.IsLooping());
    DragBy(-CELL * 0.8f, 30);
    Settle();
    EXPECT_EQ(single.SnappedIndex(), 0);
    EXPECT_NEAR(ContentX(single), 0.0f, 0.01f);
    EXPECT_EQ(single.MoveToNextImmediately(), 0);

    ScrollRectGridLoopable& zeroWidth = Make(3);
    // With a cell width of 0, dividing the offset by the width would give no usable number; the
    // index and the scroll value must stay at 0 instead.
    zeroWidth.SetCellSize({0.0f, 0.0f});
    DragBy(-CELL, 10);
    Settle();
    EXPECT_EQ(zeroWidth.CurrentIndex(), 0);
    EXPECT_EQ(zeroWidth.GetCurrentScrollValue(), 0.0f);
}

TEST_F(CarouselTest, TooFewCellsForTheWindowDoNotLoop) {
    ScrollRectGridLoopable& carousel = Make(3);
    EXPECT_FALSE(carousel.IsLooping()) << "the window of three plus the one scrolling in needs four cells";
    carousel.MoveImmedaitelyTo(2);
    DragBy(-CELL * 0.6f, 30);
    Settle();
    EXPECT_EQ(carousel.SnappedIndex(), 2);
    // With cell 2 in the middle the others stand at -800 and -400, in plain order: none was moved
    // to the right to fill the gap.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(CellAt(carousel, i), CELL * float(i - 2), 0.01f);
}

TEST_F(CarouselTest, ShrinkingTheRowKeepsTheCurrentCellInside) {
    ScrollRectGridLoopable& carousel = Make(13);
    auto* pagerObject = Engine::GameObject::Create("Pager");
    auto* pager = pagerObject->AddComponent<Pager>();
    // The template builds each dot in code, with the image on the dot's root object. The colour
    // check at the end reads it from there.
    pager->iconTemplate = std::make_shared<Engine::Prefab>("Dot", [](Engine::GameObject& root) {
        auto* icon = root.AddComponent<PagerIcon>();
        icon->selector = root.AddComponent<Engine::Image>();
    });
    pager->selectedColor = Engine::Color::BLACK;
    pagerObject->AddComponent<CarouselPagerLink>()->Link(carousel, *pager);
    EXPECT_EQ(pager->GetPageCount(), 13);
    carousel.MoveImmedaitelyTo(12);
    app.Step();
    EXPECT_EQ(pager->GetCurrentPage(), 12);

    // The higher index goes first; removing cell 11 before it would move the last cell down and
    // leave index 12 empty. Both are gone before the step, so the carousel sees the row shrink
    // from 13 to 11 at once and falls back from cell 12 to cell 10.
    Engine::Object::DestroyImmediate(&carousel.content->GetChild(12).gameObject());
    Engine::Object::DestroyImmediate(&carousel.content->GetChild(11).gameObject());
    app.Step();
    EXPECT_EQ(carousel.SnappedIndex(), 10);
    EXPECT_EQ(carousel.CurrentIndex(), 10);
    EXPECT_NEAR(CellAt(carousel, 10), 0.0f, 0.01f);
    EXPECT_EQ(pager->GetPageCount(), 11);
    EXPECT_EQ(pager->GetCurrentPage(), 10);

    // Runs the link in the other direction: the click on a dot moves the carousel, and the
    // carousel's change then updates the pager.
    pager->ClickPagerIcon.Invoke(3);
    Settle();
    EXPECT_EQ(carousel.SnappedIndex(), 3);
    EXPECT_EQ(pager->GetCurrentPage(), 3);
    EXPECT_EQ(pager->transform().GetChild(3).gameObject().GetComponent<Engine::Image>()->color(), Engine::Color::BLACK);
}

// Seeded wandering of the row: at every position each slot of the visible window holds a cell.
TEST_F(CarouselTest, LoopingAlwaysFillsTheVisibleWindow) {
    ScrollRectGridLoopable& carousel = Make(6);
    // The fixed seed makes each run follow the same path, so a failing step can be repeated.
    std::mt19937 random(16);
    std::uniform_real_distribution<float> step(-150.0f, 150.0f);
    float x = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // Starts from the position the carousel reports, not from the last one requested. A step
        // is at most 150 pixels, less than half a cell.
        x = ContentX(carousel) + step(random);
        carousel.UpdateContentPosition({x, 0.0f}, false);
        int nearest = 0;
        for (int c = 1; c < 6; ++c)
            if (std::fabs(CellAt(carousel, c)) < std::fabs(CellAt(carousel, nearest))) nearest = c;
        // The row is rarely aligned while it wanders, so the slots are measured from the nearest
        // cell and not from the middle of the view.
        const float spot = CellAt(carousel, nearest);
        for (int slot = -1; slot <= 1; ++slot) {
            int found = 0;
            for (int c = 0; c < 6; ++c) found += std::fabs(CellAt(carousel, c) - (spot + CELL * float(slot))) < 0.5f;
            // 0 would be a gap in the window and 2 would be two cells on top of each other. The
            // slots stand at the spot and one width of 400 to either side of it.
            ASSERT_EQ(found, 1) << "step " << i << ", slot " << slot << ", content at " << x;
        }
    }
}

}  // namespace
}  // namespace Brambly::OldScripts
