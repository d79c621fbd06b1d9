/*
 * Builds small trees of rect objects under a screen root, runs a layout pass by hand and compares
 * the resulting world rects with numbers worked out from padding, spacing and sizes. Each test
 * configures a group, adds its children, calls ForceRebuildLayoutImmediate on the group's
 * transform and then measures; no application step is involved. After a setting changes, the
 * rebuild has to be called again before rects are read. World y grows upwards, so later rows have
 * smaller y values.
 */
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace EngineTest;

namespace {

// World-space rect of a transform (no rotation in these scenes).
Rect WorldRect(const RectTransform& t) {
    // Corners 0 and 2 lie diagonally opposite, the minimum one first, so the two of them span an
    // axis-aligned rect.
    auto c = t.GetWorldCorners();
    return Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Compares the four values separately and without stopping, so one run shows which of them are
// off; the name tells which object it was.
void ExpectRect(const RectTransform& t, Rect expected) {
    Rect r = WorldRect(t);
    EXPECT_NEAR(r.x, expected.x, 0.01f) << t.name();
    EXPECT_NEAR(r.y, expected.y, 0.01f) << t.name();
    EXPECT_NEAR(r.width, expected.width, 0.01f) << t.name();
    EXPECT_NEAR(r.height, expected.height, 0.01f) << t.name();
}

}  // namespace

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application exists before the first object is made and is destroyed with the
        // fixture. Each test gets its own fixture, so no scene carries over.
        app = std::make_unique<Application>(ApplicationOptions::Headless());
        root = MakeScreenRoot();
    }
    // A group box at (100, 100) of 400 x 200 in world space.
    GameObject* Box() { return MakeRect("box", root, 100, 100, 400, 200); }

    std::unique_ptr<Application> app;
    GameObject* root = nullptr;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    GameObject* box = Box();
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    // Opposite sides have equal padding, so it narrows the usable area without moving its centre.
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    // Without forced expansion the children keep their own sizes, which leaves spare space for the
    // alignment to distribute.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    GameObject* a = MakeRect("a", box, 0, 0, 50, 40);
    GameObject* b = MakeRect("b", box, 0, 0, 30, 60);
    GameObject* ignored = MakeRect("ignored", box, 7, 8, 10, 10);
    // An ignored child adds neither width nor spacing: counted, it would make the content 85 + 5 +
    // 10 = 100 wide. It keeps its own offset of (7, 8) in the box, so (107, 108) in the world.
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->transform());
    // Content 50 + 5 + 30 = 85 wide, centred in 400: starts at 100 + (400 - 85) / 2.
    float start = 100 + (400 - 85) / 2.0f;
    ExpectRect(a->transform(), {start, 100 + (200 - 40) / 2.0f, 50, 40});
    // One child width and one gap further on: 257.5 + 50 + 5 = 312.5. Each child is centred
    // vertically by its own height.
    ExpectRect(b->transform(), {start + 55, 100 + (200 - 60) / 2.0f, 30, 60});
    ExpectRect(ignored->transform(), {107, 108, 10, 10});
}

TEST_F(LayoutTest, ControlledChildSizesShareTheSpaceByFlexibility) {
    GameObject* box = Box();
    auto* group = box->AddComponent<HorizontalLayoutGroup>();
    // With control on, the group sets the sizes from the layout values, so the 1 x 1 the children
    // start with does not show in the result.
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    // Forced expansion would give the fixed child a share of the spare width too; off, the
    // flexible weights alone decide.
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    GameObject* fixed = MakeRect("fixed", box, 0, 0, 1, 1);
    fixed->AddComponent<LayoutElement>()->SetPreferredWidth(90);
    GameObject* grow1 = MakeRect("grow1", box, 0, 0, 1, 1);
    grow1->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    GameObject* grow3 = MakeRect("grow3", box, 0, 0, 1, 1);
    grow3->AddComponent<LayoutElement>()->SetFlexibleWidth(3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->transform());
    // 400 - 90 - 2 * 10 = 290 spare, shared 1 : 3; heights fill the box (force expand).
    ExpectRect(fixed->transform(), {100, 100, 90, 200});
    // 290 / 4 = 72.5 for weight 1 and 217.5 for weight 3. The last child ends at 282.5 + 217.5 =
    // 500, the right edge of the box.
    ExpectRect(grow1->transform(), {200, 100, 72.5f, 200});
    ExpectRect(grow3->transform(), {282.5f, 100, 217.5f, 200});
}

TEST_F(LayoutTest, VerticalGroupWithFitterWrapsItsTextRows) {
    GameObject* list = MakeRect("list", root, 100, 100, 300, 10);
    // With the pivot at the top left, the top edge stays at y = 900 while the fitter changes the
    // height, so the list grows downwards.
    list->transform().SetPivot({0, 1});
    list->transform().SetAnchoredPosition({100, 900});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({5, 5, 5, 5});
    group->SetSpacing(4);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    // The fitter replaces the starting height of 10 with the height the group prefers, which
    // depends on how the rows wrap.
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> rows;
    // The middle line is too long for the 290 units left between the paddings, so its height can
    // be right only if its width was set first.
    for (const char* line : {"Erste Zeile", "Eine längere Zeile, die im schmalen Kasten umbricht", "Ende"}) {
        Text* t = MakeRect("row", list, 0, 0, 10, 10)->AddComponent<Text>();
        t->SetText(line);
        t->SetFontSize(30);
        rows.push_back(t);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(list->transform());
    // Both vertical paddings and the two gaps between three rows; the loop adds the row heights as
    // measured.
    float total = 5 + 5 + 2 * 4;
    // y is the top edge expected for the next row, moved down by a row height and a gap each time.
    float y = 900 - 5;
    for (Text* row : rows) {
        Rect r = WorldRect(row->transform());
        EXPECT_NEAR(r.width, 290, 0.01f);
        EXPECT_NEAR(r.yMax(), y, 0.01f) << row->text();
        EXPECT_NEAR(r.height, row->preferredHeight(), 0.01f);
        y -= r.height + 4;
        total += r.height;
    }
    // A second line roughly doubles the height, so a factor of 1.5 tells wrapped from unwrapped
    // without relying on exact font metrics.
    EXPECT_GT(rows[1]->preferredHeight(), rows[0]->preferredHeight() * 1.5f) << "the long row wraps";
    ExpectRect(list->transform(), {100, 900 - total, 300, total});
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    GameObject* box = Box();
    auto* grid = box->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    // The fixed count decides the columns, not the box: 400 would hold six cells of 50 with gaps
    // of 10. Five cells thus make rows of three and two.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("cell" + std::to_string(i), box, 0, 0, 1, 1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->transform());
    // Row 0 at the box's top edge (y = 300), three cells, then row 1 below it.
    ExpectRect(cells[0]->transform(), {100, 260, 50, 40});
    // Column 2 starts at 100 + 2 * (50 + 10) = 220; row 1 lies 40 + 5 below row 0, at 260 - 45 =
    // 215.
    ExpectRect(cells[2]->transform(), {220, 260, 50, 40});
    ExpectRect(cells[3]->transform(), {100, 215, 50, 40});
    ExpectRect(cells[4]->transform(), {160, 215, 50, 40});
    // Two rows and one gap: 2 * 40 + 5 = 85.
    EXPECT_NEAR(grid->preferredHeight(), 85, 0.01f);

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->transform());
    // The first cell moves to the right end of the three-column block, not of the box: the block
    // itself stays at the left, so x is 220 and not 450.
    ExpectRect(cells[0]->transform(), {220, 260, 50, 40});
}

TEST_F(LayoutTest, NestedGroupsReportTheirSizesToTheirParent) {
    GameObject* box = Box();
    auto* outer = box->AddComponent<VerticalLayoutGroup>();
    outer->SetChildControlWidth(true);
    outer->SetChildControlHeight(true);
    outer->SetChildForceExpandHeight(false);
    GameObject* row = MakeRect("row", box, 0, 0, 1, 1);
    auto* inner = row->AddComponent<HorizontalLayoutGroup>();
    inner->SetSpacing(10);
    // The inner group leaves its children's sizes alone, so their own rects determine what it
    // reports.
    inner->SetChildForceExpandWidth(false);
    inner->SetChildForceExpandHeight(false);
    MakeRect("a", row, 0, 0, 30, 70);
    MakeRect("b", row, 0, 0, 30, 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box->transform());
    // Widths add up along the row, 30 + 10 + 30 = 70, while the height is that of the tallest
    // child, also 70.
    EXPECT_NEAR(inner->preferredWidth(), 70, 0.01f);
    // The outer group takes the height from the inner one but stretches the row to the full 400
    // width.
    ExpectRect(row->transform(), {100, 300 - 70, 400, 70});
}
