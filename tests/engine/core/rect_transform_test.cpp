/*
 * Checks how rects are resolved from anchors, pivot, offsets, rotation and scale, and how
 * transforms are reparented and ordered among siblings. Expected positions are world coordinates
 * worked out from the 1920 x 1080 root rect, whose bottom-left corner is the origin. Most geometry
 * tests change one transform and then read world corners, which also shows that later changes of a
 * parent or of the root size get through. The hierarchy tests look at parent links, sibling
 * indices, logged errors and activation callbacks instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Scene.h"

using namespace Engine;

namespace {

// Absolute tolerance. Neighbouring floats near 1920 are about 0.00012 apart, so this leaves room
// for a few rounding steps.
constexpr float EPS = 1e-3f;

void ExpectVec(Vec3 actual, Vec3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
    EXPECT_NEAR(actual.z, expected.z, EPS) << what;
}

// The corner order is clockwise from bottom-left. Used for unrotated rects, since min and max
// describe an axis-aligned box.
void ExpectCorners(const RectTransform& t, Vec2 min, Vec2 max) {
    auto c = t.GetWorldCorners();
    ExpectVec(c[0], {min.x, min.y}, "bottom-left");
    ExpectVec(c[1], {min.x, max.y}, "top-left");
    ExpectVec(c[2], {max.x, max.y}, "top-right");
    ExpectVec(c[3], {max.x, min.y}, "bottom-right");
}

class RectTransformTest : public EngineTest::CoreTest {
protected:
    // A 400 x 200 panel whose centre sits at (1060, 590) of the 1920 x 1080 root rect.
    RectTransform& MakePanel() {
        RectTransform& t = GameObject::Create("panel")->transform();
        t.SetSizeDelta({400, 200});
        // Counted from the anchor point, by default the centre of the root rect: (960, 540) +
        // (100, 50) = (1060, 590).
        t.SetAnchoredPosition({100, 50});
        return t;
    }
};

TEST_F(RectTransformTest, RootObjectsResolveAgainstTheRootRect) {
    RectTransform& t = GameObject::Create("a")->transform();
    ExpectVec(t.localPosition(), {960, 540});
    // The rect is relative to the pivot. A new object is 100 x 100 with a centred pivot, so it
    // runs from -50 to 50 on both axes.
    EXPECT_EQ(t.rect(), Rect(-50, -50, 100, 100));
    ExpectCorners(t, {910, 490}, {1010, 590});

    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    // With anchors on opposite corners the size delta is added to the anchor area, so zero means
    // exactly as large as the parent.
    t.SetSizeDelta({0, 0});
    ExpectCorners(t, {0, 0}, {1920, 1080});
    // No setter of the transform is called after this; the new size has to reach it through its
    // anchors.
    app->SetRootSize({1280, 720});
    ExpectCorners(t, {0, 0}, {1280, 720});
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceChildren) {
    RectTransform& panel = MakePanel();
    ExpectCorners(panel, {860, 490}, {1260, 690});

    RectTransform& stretched = GameObject::Create("stretched", &panel.gameObject())->transform();
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    // Offsets are distances from the matching anchor corners. The panel spans (860, 490) to (1260,
    // 690), so the child runs from (870, 510) to (1230, 650). Its size delta in x is -30 - 10 =
    // -40, and the width 400 - 40 = 360.
    stretched.SetOffsetMin({10, 20});
    stretched.SetOffsetMax({-30, -40});
    ExpectCorners(stretched, {870, 510}, {1230, 650});
    EXPECT_NEAR(stretched.rect().width, 360, EPS);
    EXPECT_NEAR(stretched.sizeDelta().x, -40, EPS);

    RectTransform& corner = GameObject::Create("corner", &panel.gameObject())->transform();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    // The pivot is the point that the anchored position places. The panel's top-right corner
    // (1260, 690) moved by (-5, -5) gives (1255, 685), and the 50 x 20 rect extends left and down
    // from there.
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({50, 20});
    corner.SetAnchoredPosition({-5, -5});
    ExpectCorners(corner, {1205, 665}, {1255, 685});
    // Measured from the panel's pivot at (1060, 590), not from the anchor: 1255 - 1060 = 195 and
    // 685 - 590 = 95.
    ExpectVec(corner.localPosition(), {195, 95});

    // Parent changes reach children lazily.
    panel.SetSizeDelta({200, 100});
    ExpectCorners(stretched, {970, 560}, {1130, 600});
    ExpectCorners(corner, {1105, 615}, {1155, 635});

    // Setting localPosition moves the anchored position by the same amount.
    corner.SetLocalPosition({0, 0, 3});
    ExpectVec(corner.position(), {1060, 590, 3});
    EXPECT_NEAR(corner.anchoredPosition().x, -100, EPS);
}

TEST_F(RectTransformTest, SizeHelpersWorkAgainstCurrentAnchors) {
    RectTransform& panel = MakePanel();
    RectTransform& child = GameObject::Create("c", &panel.gameObject())->transform();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0.5f, 1});
    // Sets the final size whatever the anchors span. They cover half the panel's width, 200, so a
    // width of 150 needs a size delta of -50.
    child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 150);
    child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 80);
    EXPECT_NEAR(child.rect().width, 150, EPS);
    EXPECT_NEAR(child.rect().height, 80, EPS);

    child.SetPivot({0.5f, 0.5f});
    // The top edge goes 10 below the panel's top at 690, so the child spans 650 to 680. The call
    // for the left edge then handles x alone and must leave this result as it is.
    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
    child.SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 60);
    ExpectCorners(child, {865, 650}, {925, 680});
}

TEST_F(RectTransformTest, RotationAndScaleTransformPointsBothWays) {
    RectTransform& parent = GameObject::Create("p")->transform();
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    RectTransform& child = GameObject::Create("c", &parent.gameObject())->transform();
    child.SetLocalPosition({10, 0, 0});
    ExpectVec(child.position(), {960, 560});
    // Scale comes first, then rotation, then translation: (10, 5) becomes (20, 10), turned by 90
    // degrees (-10, 20), and from (960, 540) that is (950, 560).
    ExpectVec(parent.TransformPoint({10, 5, 1}), {950, 560, 1});
    ExpectVec(parent.InverseTransformPoint({950, 560, 1}), {10, 5, 1});
    ExpectVec(child.lossyScale(), {2, 2, 1});
    EXPECT_NEAR(child.eulerAngles().z, 90, EPS);
    // A rotated child's corners turn with it: the 100 x 100 square scaled by 2 is 200 wide.
    auto c = child.GetWorldCorners();
    // The local corner (-50, -50) scales to (-100, -100) and turns to (100, -100), so the corner
    // called bottom-left ends up at the lower right.
    ExpectVec(c[0], {1060, 460});
}

TEST_F(RectTransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    RectTransform& parent = GameObject::Create("p")->transform();
    parent.SetAnchoredPosition({-200, 100});
    parent.SetLocalEulerAngles({0, 0, 30});
    parent.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& item = GameObject::Create("item")->transform();
    item.SetAnchoredPosition({300, -100});
    const Vec3 world = item.position();

    // To stay put in the world the item takes on local values that cancel the parent's: a scale of
    // 1 / 0.5 = 2 and a rotation of -30 degrees.
    item.SetParent(&parent, true);  // root -> child, world kept
    ExpectVec(item.position(), world, "world position kept");
    EXPECT_NEAR(item.eulerAngles().z, 0, EPS);
    ExpectVec(item.lossyScale(), {1, 1, 1});
    EXPECT_NEAR(item.localScale().x, 2, EPS);
    EXPECT_EQ(item.parent(), &parent);
    EXPECT_EQ(item.gameObject().scene().rootCount(), 1);

    item.SetParent(nullptr, true);  // child -> root, world kept
    ExpectVec(item.position(), world, "back at the root");
    // An object returning to the root is appended behind the existing roots, here after "p".
    EXPECT_EQ(item.GetSiblingIndex(), 1);

    item.SetAnchoredPosition({10, 10});
    item.SetParent(&parent, false);  // local values kept, world follows the parent
    EXPECT_EQ(item.anchoredPosition(), Vec2(10, 10));
    ExpectVec(item.position(), parent.TransformPoint(item.localPosition()));
}

TEST_F(RectTransformTest, ParentingIntoOwnSubtreeIsRefused) {
    RectTransform& a = GameObject::Create("a")->transform();
    RectTransform& b = GameObject::Create("b", &a.gameObject())->transform();
    // This would close a loop, since b is a child of a. The call is refused with an error and both
    // parent links stay as they were; the same goes for making a its own parent.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(RectTransformTest, SiblingOrderOfChildrenAndRoots) {
    GameObject* parent = GameObject::Create("p");
    std::vector<RectTransform*> kids;
    // kids keeps creation order whatever happens to the siblings, so kids[0] remains "a" and
    // kids[3] remains "d".
    for (const char* n : {"a", "b", "c", "d"}) kids.push_back(&GameObject::Create(n, parent)->transform());
    auto names = [&] {
        std::string s;
        for (int i = 0; i < parent->transform().childCount(); ++i)
            s += parent->transform().GetChild(i).gameObject().name();
        return s;
    };
    kids[3]->SetAsFirstSibling();
    EXPECT_EQ(names(), "dabc");
    kids[3]->SetAsLastSibling();
    // The index counts after the child has been taken out: "abcd" without a is "bcd", and
    // inserting at 2 gives "bcad".
    kids[0]->SetSiblingIndex(2);
    EXPECT_EQ(names(), "bcad");
    // An index past the end is clamped to the last place instead of being rejected.
    kids[1]->SetSiblingIndex(99);
    EXPECT_EQ(names(), "cadb");
    EXPECT_EQ(kids[1]->GetSiblingIndex(), 3);
    EXPECT_EQ(parent->transform().Find("a"), kids[0]);
    EXPECT_EQ(parent->transform().Find("x"), nullptr);

    GameObject* other = GameObject::Create("other");
    // Root objects are ordered by the same calls, with the scene's root list in place of a parent.
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(other->scene().GetRootGameObjects().front(), other);
    EXPECT_EQ(parent->transform().GetSiblingIndex(), 1);

    // Find also accepts a path, with a slash between the levels.
    GameObject::Create("deep", &kids[0]->gameObject());
    EXPECT_NE(parent->transform().Find("a/deep"), nullptr);
}

TEST_F(RectTransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* item = GameObject::Create("item");
    item->AddComponent<EngineTest::Recorder>(journal, "item");
    // Moving under an inactive parent triggers OnDisable although the item's own flag stays true.
    // Moving back out brings OnEnable again without a second Awake.
    item->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_TRUE(item->activeSelf());
    item->transform().SetParent(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"item.Awake", "item.OnEnable", "item.OnDisable", "item.OnEnable"}));
}

}  // namespace
