/*
 * Drives draggable tiles through real physics steps and simulated finger drags. The fixture builds
 * a play area with three layers and a test controller, and tiles start in the default layer. A
 * drop goes to the controller, whose answer decides whether the tile snaps into the target and
 * ends in the snap layer or returns to the default layer with its momentum. Tests set up the
 * objects, step the application by fixed frames and then read positions, velocities and parents.
 * The last two tests cover how a target sizes and shows its picture.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "games/shared/DragObject.h"
#include "games/shared/DragObjectController.h"
#include "games/shared/DropTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Quillet::Games::Shared {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Counts drops and takes those over its target.
class TestDropController : public Engine::Component, public DragObjectController {
public:
    // While this is null, every drop is counted but refused.
    DropTarget* target = nullptr;
    bool paused = false;
    int drops = 0;
    int taken = 0;

    bool IsGamePaused() const override { return paused; }
    // True means the drop was taken, and the object has been told to snap before that is returned.
    // A refused drop raises only the first counter, so the difference between the two is the
    // number of misses.
    bool OnDropObject(DragObject& object) override {
        ++drops;
        const Vec3 at = object.transform().position();
        if (!target || !target->Contains({at.x, at.y})) return false;
        ++taken;
        object.Snap(*target);
        return true;
    }
};

// Anchors in opposite corners with no extra size make the rectangle exactly as large as its
// parent. The layers therefore share the area's 1920 x 1080.
void Stretch(Engine::RectTransform& t) {
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetSizeDelta({0.0f, 0.0f});
}

// A 1920 x 1080 play area with its three layers, frames of one fixed step each.
class DragObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Spielfeld", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Spielfeld");
        Engine::GameObject* area = Engine::GameObject::Create("Area");
        area->transform().SetSizeDelta({1920.0f, 1080.0f});
        // The loop goes over the addresses of the three member pointers, so each pass fills one of
        // them.
        for (Engine::RectTransform** layer : {&defaultLayer, &snapLayer, &dragLayer}) {
            Engine::GameObject* child = Engine::GameObject::Create("Layer", *area);
            Stretch(child->transform());
            *layer = &child->transform();
        }
        controller = area->AddComponent<TestDropController>();
    }

    // The position is local to the default layer, whose middle is the origin. Gravity is off so
    // that it can't disturb the speeds the tests measure. Physics is left for the test to start,
    // through EnablePhysics or AppearAndUnsnap.
    DragObject& Make(Vec2 at) {
        Engine::GameObject* object = Engine::GameObject::Create("Tile", *defaultLayer);
        object->transform().SetSizeDelta({160.0f, 160.0f});
        object->transform().SetLocalPosition({at.x, at.y, 0.0f});
        object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::CircleCollider2D>()->SetRadius(80.0f);
        auto* body = object->AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        auto* drag = object->AddComponent<DragObject>();
        drag->Initialize(*dragLayer, *snapLayer, controller);
        return *drag;
    }

    // Also hands the target to the controller, so a second call would replace the first target.
    // The controller must exist by then, which SetUp ensures.
    DropTarget& Target(Vec2 at) {
        Engine::GameObject* object = Engine::GameObject::Create("Target", *defaultLayer);
        object->transform().SetSizeDelta({300.0f, 300.0f});
        object->transform().SetLocalPosition({at.x, at.y, 0.0f});
        auto* collider = object->AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(150.0f);
        auto* target = object->AddComponent<DropTarget>();
        target->_collider = collider;
        controller->target = target;
        return *target;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }

    static Engine::Rigidbody2D& Body(DragObject& object) { return *object._body; }

    // The input system is built from the application, so the application has to be declared first.
    // Its 0.02 s step is what turns step counts into seconds in these tests.
    Engine::Application app{Engine::ApplicationOptions::Headless(0.02)};
    Engine::InputSystem input{app};
    Engine::InputSimulator finger{0};
    Engine::RectTransform* defaultLayer = nullptr;
    Engine::RectTransform* snapLayer = nullptr;
    Engine::RectTransform* dragLayer = nullptr;
    TestDropController* controller = nullptr;
};

// One push is a force over one fixed step: 2500 on a mass of 1 for 0.02 s.
constexpr float PUSH_SPEED = DragObject::PUSH_FORCE * 0.02f;

TEST_F(DragObjectTest, ASlowBodyIsPushedInTheNextFrameAndAFastOneIsLeftAlone) {
    DragObject& slow = Make({-300.0f, 0.0f});
    DragObject& fast = Make({300.0f, 0.0f});
    slow.EnablePhysics();
    fast.EnablePhysics();
    // The slow body moves at 5 units per second, from the 3-4-5 triangle, and the fast one at 100.
    Body(slow).SetVelocity({3.0f, 4.0f});
    Body(fast).SetVelocity({0.0f, 100.0f});
    Steps(2);
    // Only the length is checked, which leaves the direction of the push open.
    EXPECT_NEAR(Body(slow).velocity().magnitude(), PUSH_SPEED, 1.0f);
    EXPECT_NEAR(Body(fast).velocity().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Body(fast).velocity().y, 100.0f, 1e-3f);
}

TEST_F(DragObjectTest, NearAnEdgeABodyIsPulledBackAndSlowedToTheClamp) {
    // The right edge is at 960, so a tile of radius 80 centred at 880 already touches it while
    // moving outwards.
    DragObject& object = Make({880.0f, 0.0f});
    object.EnablePhysics();
    Body(object).SetVelocity({400.0f, 0.0f});
    Steps(1);
    EXPECT_LE(Body(object).velocity().magnitude(), DragObject::EDGE_MAX_SPEED + 1e-3f);
    // Turning round at 2 units per second each frame takes a while at these numbers.
    Steps(400);
    // After 401 steps, about 8 seconds, the tile must be further in than it started without having
    // left through the opposite edge at -960.
    EXPECT_LT(object.transform().localPosition().x, 880.0f);
    EXPECT_GT(object.transform().localPosition().x, -960.0f);
}

TEST_F(DragObjectTest, PushDirectionsAreUnitVectorsEvenForAZeroPick) {
    struct Case {
        Vec2 pick;
        bool bubble;
        Vec2 expected;
    };
    const float d = std::sqrt(0.5f);
    // Without the flag a pick is only brought to length 1, so (-0.3, 0) gives (-1, 0). With it,
    // (1, 0) comes out halfway between right and up, and (0, -1) straight up. A zero pick has no
    // direction of its own and is expected to give up.
    const Case cases[] = {
        {{0.0f, 0.0f}, false, {0.0f, 1.0f}},
        {{0.0f, -1.0f}, true, {0.0f, 1.0f}},
        {{1.0f, 0.0f}, true, {d, d}},
        {{-0.3f, 0.0f}, false, {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vec2 got = DragObject::PushDirection(c.pick, c.bubble);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.pick.x << "," << c.pick.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.pick.x << "," << c.pick.y;
    }
}

TEST_F(DragObjectTest, AReleaseOffEveryTargetKeepsTheMomentumOfTheDrag) {
    // The drag ends near x = -100, about 760 units from this target and far outside its radius of
    // 150.
    Target({600.0f, 300.0f});
    DragObject& object = Make({-400.0f, 0.0f});
    object.EnablePhysics();
    Steps(1);
    const Vec3 start = object.transform().position();
    finger.Drag(app, {start.x, start.y}, {start.x + 300.0f, start.y}, 10);
    EXPECT_EQ(controller->drops, 1);
    EXPECT_EQ(controller->taken, 0);
    EXPECT_EQ(object.transform().parent(), defaultLayer);
    EXPECT_NEAR(object.transform().position().x, start.x + 300.0f, 2.0f);
    // The velocity is read one step after the release, when physics has had a frame to act on it.
    // It must exceed 45, nine tenths of a push, along the drag's horizontal direction.
    Steps(1);
    EXPECT_GT(Body(object).velocity().x, PUSH_SPEED * 0.9f);
    EXPECT_NEAR(Body(object).velocity().y, 0.0f, 1.0f);
}

TEST_F(DragObjectTest, ADropOnTheTargetSnapsAndTheSnappedBodyIgnoresInput) {
    DropTarget& target = Target({400.0f, 0.0f});
    DragObject& object = Make({-400.0f, 0.0f});
    object.EnablePhysics();
    Steps(1);
    const Vec3 from = object.transform().position();
    const Vec3 socket = target.transform().position();
    // The drop lands 10 units off in both directions, inside the target but away from its middle.
    // The half-unit tolerance below can therefore hold only if the snap moved the tile.
    finger.Drag(app, {from.x, from.y}, {socket.x - 10.0f, socket.y + 10.0f}, 10);
    ASSERT_EQ(controller->taken, 1);
    // Gives the snap 0.6 s to finish before the final place is read.
    Steps(30);
    EXPECT_TRUE(object.SnappedInSocket());
    EXPECT_EQ(object.transform().parent(), snapLayer);
    EXPECT_FALSE(object.PhysicsRunning());
    EXPECT_NEAR(object.transform().position().x, socket.x, 0.5f);
    EXPECT_NEAR(object.transform().position().y, socket.y, 0.5f);

    // Tries to pull the snapped tile out again. The drop count staying at 1 shows that no new drag
    // was begun.
    finger.Drag(app, {socket.x, socket.y}, {socket.x - 600.0f, socket.y - 200.0f}, 10);
    Steps(5);
    EXPECT_EQ(controller->drops, 1);
    EXPECT_EQ(object.transform().parent(), snapLayer);
    EXPECT_NEAR(object.transform().position().x, socket.x, 0.5f);
    EXPECT_NEAR(object.transform().position().y, socket.y, 0.5f);
}

TEST_F(DragObjectTest, APausedGameKeepsItsObjectsStill) {
    DragObject& object = Make({0.0f, 0.0f});
    controller->paused = true;
    // A request to start physics during a pause has no effect, so the test asks again once the
    // pause is over.
    object.EnablePhysics();
    Steps(3);
    EXPECT_FALSE(object.PhysicsRunning());
    controller->paused = false;
    object.EnablePhysics();
    EXPECT_TRUE(object.PhysicsRunning());
}

TEST_F(DragObjectTest, ObjectsAppearFloatingAndVanishForGood) {
    DragObject& object = Make({0.0f, 0.0f});
    object.AppearAndUnsnap(0.1f);
    // Two steps are 0.04 s, still within the 0.1 s passed above, so the tile must be at scale zero
    // and without physics.
    Steps(2);
    EXPECT_EQ(object.transform().localScale().x, 0.0f);
    EXPECT_FALSE(object.PhysicsRunning());
    Steps(25);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(object.PhysicsRunning());

    // The handle turns false once the object is destroyed. The plain reference would dangle by
    // then, so the checks go through the handle.
    Engine::Ref<DragObject> handle = &object;
    object.Vanish(0.2f);
    // With 0.2 passed, the object is still there after 0.6 s and gone after 0.8 s.
    Steps(30);
    EXPECT_TRUE(handle);
    Steps(10);
    EXPECT_FALSE(handle);
}

TEST(DropTargetPicture, TheLongerSideGetsTheReferenceWidth) {
    struct Case {
        Vec2 picture;
        Vec2 shown;
    };
    // Both sides are scaled by 400 divided by the longer one: 800 x 400 is halved, and 300 x 600
    // is multiplied by two thirds to give 200 x 400. The longer side may be the height.
    const Case cases[] = {{{800, 400}, {400, 200}}, {{300, 600}, {200, 400}}, {{500, 500}, {400, 400}}};
    for (const Case& c : cases) {
        const Vec2 got = DropTarget::PictureSize(c.picture, 400.0f);
        EXPECT_FLOAT_EQ(got.x, c.shown.x) << c.picture.x << " x " << c.picture.y;
        EXPECT_FLOAT_EQ(got.y, c.shown.y) << c.picture.x << " x " << c.picture.y;
    }
}

TEST(DropTargetPicture, TheWidgetShowsOnlyWithAPicture) {
    Engine::Application app{Engine::ApplicationOptions::Headless()};
    app.Scenes().RegisterScene("Ziel", [](Engine::Scene&) {});
    app.Scenes().LoadScene("Ziel");
    Engine::GameObject* root = Engine::GameObject::Create("Target");
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", *root);
    auto* target = root->AddComponent<DropTarget>();
    target->_image = picture->AddComponent<Engine::Image>();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->rect = Engine::Rect(0.0f, 0.0f, 800.0f, 400.0f);
    target->SetImage(sprite);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(picture->transform().sizeDelta(), (Vec2{400.0f, 200.0f}));
    // Clearing the picture switches off the child that shows it.
    target->SetImage(nullptr);
    EXPECT_FALSE(picture->activeSelf());
}

}
}
