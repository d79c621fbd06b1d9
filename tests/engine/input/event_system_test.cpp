/*
 * Queues simulated pointer input, steps a headless application and checks which objects got which
 * events in which order. Recorder components append to one journal owned by the fixture, and the
 * tests mostly compare it whole, so an extra event fails as surely as a missing one. Input queued
 * by the simulator is worked off when the application steps, so several calls before one step
 * share a frame yet are still handled one after another. Next to the journal, the polling side of
 * Input is checked where both must agree.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// A plain raycast target; the tests only need where it is.
class Box final : public Graphic {
public:
    void Draw(UiDrawContext&) override {}
};

// Writes every event it gets into a shared journal as "<object>:<event>".
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Held by reference: all recorders of a test share one sequence, which is what makes the order
    // of events between different objects visible.
    explicit Recorder(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& data) override {
        Note("click");
        // Overwritten by each click, not summed, so a test reads it right after the click it cares
        // about.
        clickCount = data.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData& data) override {
        Note("begin");
        // The press position, not the current one: a drag begins only after the pointer has moved
        // past the threshold, so the two differ by then.
        dragStart = data.pressPosition;
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

    Vec2 dragStart;
    int clickCount = 0;

private:
    void Note(const char* what) { _journal.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& _journal;
};

// Only clicks: presses bubble past objects without a down handler to the nearest click handler.
class ClickOnly final : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>& journal) : _journal(journal) {}
    void OnPointerClick(PointerEventData&) override { _journal.push_back(gameObject().name() + ":click"); }

private:
    std::vector<std::string>& _journal;
};

// Destroys its object from inside the down handler, while the event system is still busy with that
// press. The click handler must then never run, and it fails the test if it does.
class SelfDestroyer final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(gameObject()); }
    void OnPointerClick(PointerEventData&) override { ADD_FAILURE() << "clicked after destroying itself"; }
};

// Plays like the autoplayer does: gestures as routines that take one frame per step.
class Autoplayer final : public Component {
public:
    // A coroutine: each co_await gives control back to the frame loop until the gesture is over,
    // so `done` becomes true only after both gestures have finished in this order.
    Routine Play(Vec2 from, Vec2 to) {
        co_await finger.DragRoutine(from, to, 4);
        co_await finger.ClickRoutine(to);
        done = true;
    }

    // Pointer 0 is a finger, unlike the default simulator of the fixture, which plays the mouse.
    // It therefore hovers only while it is down.
    InputSimulator finger{0};
    bool done = false;
};

class EventSystemTest : public testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Events", [](Scene&) {});
        app.Scenes().LoadScene("Events");
        root = GameObject::Create("Root");
        // Anchors in opposite corners with no extra size stretch the root over the whole canvas.
        root->transform().SetAnchorMin({0, 0});
        root->transform().SetAnchorMax({1, 1});
        root->transform().SetSizeDelta({0, 0});
    }
    // Input is reached through static calls and would outlast the fixture; the reset keeps one
    // test's input from reaching the next.
    void TearDown() override { Input::Reset(); }

    // A box of `size` centred on `center` in world units, below `parent` (stretched over the root).
    GameObject* MakeBox(const std::string& name, GameObject* parent, Vec2 center, Vec2 size, bool graphic = true) {
        GameObject* object = GameObject::Create(name, parent ? parent : root);
        RectTransform& t = object->transform();
        // Both anchors on the same point make the size delta the actual size, whatever the size of
        // the parent.
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetSizeDelta(size);
        // A world position, so a nested box is placed independently of its parent: a child given
        // the same centre as its parent lies exactly in its middle.
        t.SetPosition({center.x, center.y, 0});
        // Without a graphic the object is no raycast target itself; the pointer reaches it only
        // through its children.
        if (graphic) object->AddComponent<Box>();
        return object;
    }
    Recorder* Record(GameObject* object) { return object->AddComponent<Recorder>(journal); }

    // The input system is built on the application, so the application has to be declared first;
    // members are destroyed in reverse order, which takes the input system down before it.
    Application app{ApplicationOptions::Headless()};
    InputSystem input{app};
    InputSimulator pointer;
    GameObject* root = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, ClickSendsDownUpClickAndThePollingAgrees) {
    Record(MakeBox("Knopf", nullptr, {500, 500}, {200, 100}));
    // The box covers 400 to 600 by 450 to 550, so the pointer starts outside. The press carries
    // its own position, and enter and down then come in the same frame, in that order.
    pointer.Move({100, 100});
    app.Step();
    pointer.Press({520, 510});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(520, 510));
    // A step without new input: the down flag lasts a single frame, while the held state goes on
    // until the release.
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    pointer.Release();
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_THAT(journal, ElementsAre("Knopf:enter", "Knopf:down", "Knopf:up", "Knopf:click"));
}

TEST_F(EventSystemTest, QuickSecondTapOnTheSameObjectCountsTwo) {
    Recorder* button = Record(MakeBox("Knopf", nullptr, {500, 500}, {200, 100}));
    Record(MakeBox("Anderer", nullptr, {900, 500}, {200, 100}));
    pointer.Click(app, {500, 500});
    EXPECT_EQ(button->clickCount, 1);
    pointer.Click(app, {500, 500});
    EXPECT_EQ(button->clickCount, 2);
    // A click elsewhere breaks the series, so the next click on the first button counts from one
    // again, however quickly it follows.
    pointer.Click(app, {900, 500});
    pointer.Click(app, {500, 500});
    EXPECT_EQ(button->clickCount, 1);
    // Long enough for the next click not to join the one before it.
    app.RunFor(0.5);
    pointer.Click(app, {500, 500});
    EXPECT_EQ(button->clickCount, 1);
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    Record(MakeBox("A", nullptr, {300, 500}, {100, 100}));
    Record(MakeBox("B", nullptr, {700, 500}, {100, 100}));
    // Keeps the 400 units of movement from becoming a drag, which would add its own events to the
    // journal.
    input.eventSystem().dragThreshold = 10000;
    // All three inputs fall into one frame, yet the hover change between press and release is
    // still reported. The up goes to A, which took the press, although the pointer is over B by
    // then.
    pointer.Press({300, 500});
    pointer.Move({700, 500});
    pointer.Release({700, 500});
    app.Step();
    EXPECT_THAT(journal, ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:up"));
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold) {
    struct Case {
        float distance;
        std::vector<std::string> expected;
    };
    // For 40 units the two moves are 20 each: the first already exceeds 10 and sends begin and
    // drag, the second sends drag alone. For 9 units even the whole way stays below 10, so the
    // release is still a click.
    const Case cases[] = {
        {9, {"Stein:enter", "Stein:down", "Stein:up", "Stein:click"}},
        {40, {"Stein:enter", "Stein:down", "Stein:begin", "Stein:drag", "Stein:drag", "Stein:up", "Stein:end"}},
    };
    GameObject* stone = MakeBox("Stein", nullptr, {500, 500}, {300, 300});
    Recorder* recorder = Record(stone);
    input.eventSystem().dragThreshold = 10;
    for (const Case& c : cases) {
        journal.clear();
        // Two moves of half the distance each: the first stays below 10 px for the 9 px case.
        pointer.Drag(app, {450, 500}, {450 + c.distance, 500}, 2);
        // Leaves the object between the cases, so that each of them starts with a fresh enter.
        pointer.Move({0, 0});
        app.Step();
        journal.pop_back();  // the exit on leaving
        EXPECT_EQ(journal, c.expected) << "distance " << c.distance;
    }
    // The last case began its drag with the pointer at 470, but reports the press at 450.
    EXPECT_EQ(recorder->dragStart, Vec2(450, 500));
}

TEST_F(EventSystemTest, DragThresholdCountsScreenPixels) {
    Record(MakeBox("Stein", nullptr, {500, 500}, {300, 300}));
    input.eventSystem().dragThreshold = 10;
    // Half a pixel per unit: 12 units are 6 pixels, below the threshold.
    input.eventSystem().SetScreenScale(0.5f, 540);
    // Taken as plain units, 12 would exceed the threshold of 10 and start a drag; the click shows
    // that the scaled distance is compared.
    pointer.Drag(app, {450, 500}, {462, 500}, 1);
    EXPECT_THAT(journal, ElementsAre("Stein:enter", "Stein:down", "Stein:up", "Stein:click"));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    GameObject* card = MakeBox("Karte", nullptr, {500, 500}, {400, 400});
    Record(card);
    GameObject* picture = MakeBox("Bild", card, {500, 500}, {100, 100});
    // The first click lies on all three nested boxes. Neither the frame nor the picture has a
    // handler, so the events climb two parents up to the card.
    MakeBox("Rahmen", picture, {500, 500}, {50, 50});
    GameObject* label = MakeBox("Wort", card, {650, 500}, {50, 50});
    Record(label);

    pointer.Click(app, {500, 500});
    EXPECT_THAT(journal, ElementsAre("Karte:enter", "Karte:down", "Karte:up", "Karte:click"));
    journal.clear();
    // The label covers 625 to 675, inside the card. As its parent the card remains hovered, so it
    // gets neither an exit nor anything of the press, which the label handles itself.
    pointer.Click(app, {650, 500});
    EXPECT_THAT(journal, ElementsAre("Wort:enter", "Wort:down", "Wort:up", "Wort:click"));
}

TEST_F(EventSystemTest, PressWithoutDownHandlerFindsTheClickHandler) {
    GameObject* button = MakeBox("Knopf", nullptr, {500, 500}, {200, 200});
    button->AddComponent<ClickOnly>(journal);
    // Covers the point of the click, so the hit is a child without any handler and the button has
    // to be found through its parents.
    MakeBox("Symbol", button, {500, 500}, {50, 50});
    pointer.Click(app, {500, 500});
    EXPECT_THAT(journal, ElementsAre("Knopf:click"));
}

TEST_F(EventSystemTest, EnterAndExitSkipCommonAncestors) {
    // Has no graphic, so it is hovered only by way of A and B.
    GameObject* row = MakeBox("Reihe", nullptr, {500, 500}, {600, 200}, false);
    Record(row);
    Record(MakeBox("A", row, {300, 500}, {100, 100}));
    Record(MakeBox("B", row, {700, 500}, {100, 100}));

    pointer.Move({300, 500});
    app.Step();
    EXPECT_THAT(journal, ElementsAre("A:enter", "Reihe:enter"));
    journal.clear();
    // A and B share the row as parent. Only the parts of the two parent chains that differ get
    // events, so the row notices nothing.
    pointer.Move({700, 500});
    app.Step();
    EXPECT_THAT(journal, ElementsAre("A:exit", "B:enter"));
    journal.clear();
    // Outside both boxes, so now the whole chain is left, the child before its parent.
    pointer.Move({1500, 900});
    app.Step();
    EXPECT_THAT(journal, ElementsAre("B:exit", "Reihe:exit"));
    EXPECT_EQ(input.eventSystem().hoveredObject(), nullptr);
}

TEST_F(EventSystemTest, HoverFollowsAnObjectMovingUnderAStillMouse) {
    GameObject* fish = MakeBox("Fisch", nullptr, {300, 500}, {100, 100});
    Record(fish);
    pointer.Move({300, 500});
    app.Step();
    // No pointer input is queued here: the hover has to be worked out anew in each step from the
    // last known position, or the exit would wait for the next mouse move.
    fish->transform().SetPosition({900, 500, 0});
    app.Step();
    EXPECT_THAT(journal, ElementsAre("Fisch:enter", "Fisch:exit"));
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhatTheFrontPanelLetsThrough) {
    struct Case {
        bool interactable;
        bool blocksRaycasts;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, true, {"Vorne:enter", "Vorne:down", "Vorne:up", "Vorne:click"}},
        // Not interactable: the panel still covers the button behind it, but nobody gets anything.
        {false, true, {}},
        {false, false, {"Hinten:enter", "Hinten:down", "Hinten:up", "Hinten:click"}},
    };
    Record(MakeBox("Hinten", nullptr, {500, 500}, {200, 200}));
    // Comes after the first button under the same root and so lies in front of it. It has no
    // graphic of its own; its group acts through the child made below.
    GameObject* panel = MakeBox("Panel", nullptr, {500, 500}, {800, 800}, false);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Record(MakeBox("Vorne", panel, {500, 500}, {400, 400}));
    for (const Case& c : cases) {
        journal.clear();
        group->SetInteractable(c.interactable);
        group->SetBlocksRaycasts(c.blocksRaycasts);
        pointer.Click(app, {500, 500});
        // Outside all the boxes, so the next case starts with an enter again.
        pointer.Move({1800, 1000});
        app.Step();
        // In the case where nobody gets anything there is no exit either, and pop_back on an empty
        // vector is undefined.
        if (!journal.empty()) journal.pop_back();  // the exit on leaving
        EXPECT_EQ(journal, c.expected) << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts;
    }
}

TEST_F(EventSystemTest, FocusLossEndsTheDragWithoutClickAndIsReported) {
    Record(MakeBox("Stein", nullptr, {500, 500}, {300, 300}));
    std::vector<bool> reported;
    // Writes into the shared journal as well, so that the order of the focus change and the
    // pointer events can be checked.
    EventToken token = Input::focusChanged().Add([&](bool focused) {
        reported.push_back(focused);
        journal.push_back(focused ? "focus" : "blur");
    });
    pointer.Press({500, 500});
    app.Step();
    // Far enough to start the drag, which the loss of focus then has to end.
    pointer.Move({560, 500});
    app.Step();
    // No release was queued, yet the button counts as released: the object gets up, end and exit
    // before the focus change is reported, and no click.
    pointer.SetWindowFocus(false);
    app.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The press is over already, so this late release adds nothing. Getting the focus back makes
    // the object under the pointer hovered again.
    pointer.Release({560, 500});
    pointer.SetWindowFocus(true);
    app.Step();
    EXPECT_THAT(journal, ElementsAre("Stein:enter", "Stein:down", "Stein:begin", "Stein:drag", "Stein:up", "Stein:end",
                                     "Stein:exit", "blur", "focus", "Stein:enter"));
    EXPECT_THAT(reported, ElementsAre(false, true));
    // The callback refers to local variables of this test and must be gone before they are.
    Input::focusChanged().Remove(token);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectEndsThePress) {
    MakeBox("Blase", nullptr, {500, 500}, {100, 100})->AddComponent<SelfDestroyer>();
    // The object vanishes at the press, so the three moves and the release that follow have no
    // target left.
    pointer.Drag(app, {500, 500}, {600, 500}, 3);
    pointer.Click(app, {500, 500});
    // The hovered object must be forgotten together with the destroyed box, not kept as a dangling
    // pointer.
    EXPECT_EQ(input.eventSystem().hoveredObject(), nullptr);
}

TEST_F(EventSystemTest, TouchHoversOnlyWhileDown) {
    Record(MakeBox("A", nullptr, {300, 500}, {100, 100}));
    Record(MakeBox("B", nullptr, {700, 500}, {100, 100}));
    InputSimulator finger(0);
    input.eventSystem().dragThreshold = 10000;
    finger.Press({300, 500});
    app.Step();
    // The first finger also drives mouse button 0, so code that polls the mouse works with touch.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    finger.Move({700, 500});
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(400, 0));
    // A lifted finger hovers nowhere, which is why B gets its exit without any further move.
    finger.Release();
    app.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The touch is still listed with phase Ended in the frame of its release and disappears one
    // frame later.
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THAT(journal, ElementsAre("A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"));
}

TEST_F(EventSystemTest, MultiTouchOffIgnoresFurtherFingers) {
    Record(MakeBox("A", nullptr, {300, 500}, {100, 100}));
    Record(MakeBox("B", nullptr, {700, 500}, {100, 100}));
    for (bool multiTouch : {false, true}) {
        journal.clear();
        Input::SetMultiTouchEnabled(multiTouch);
        InputSimulator first(0), second(1);
        first.Press({300, 500});
        second.Press({700, 500});
        app.Step();
        EXPECT_EQ(Input::touchCount(), multiTouch ? 2 : 1);
        // Lifted in the opposite order of the presses: with both fingers on, the events of B have
        // to end completely before the up of A.
        second.Release();
        first.Release();
        app.Step();
        std::vector<std::string> expected = {"A:enter", "A:down", "A:up", "A:click", "A:exit"};
        if (multiTouch)
            expected = {"A:enter", "A:down", "B:enter", "B:down",  "B:up",
                        "B:click", "B:exit", "A:up",    "A:click", "A:exit"};
        EXPECT_EQ(journal, expected) << "multi-touch " << multiTouch;
    }
}

}

namespace {

TEST_F(EventSystemTest, RoutineGesturesSpreadOverFrames) {
    Record(MakeBox("Stein", nullptr, {500, 500}, {400, 400}));
    Autoplayer* player = GameObject::Create("Spieler")->AddComponent<Autoplayer>();
    player->StartRoutine(player->Play({400, 500}, {600, 500}));
    // The time limit turns a gesture that never finishes into a failure instead of an endless
    // loop.
    ASSERT_TRUE(app.RunUntil([&] { return player->done; }, 2.0));
    app.Step();
    // The 200 units are covered in four steps of 50, hence four drags. The exit and second enter
    // in the middle come from lifting the finger between the gestures.
    EXPECT_THAT(journal, ElementsAre("Stein:enter", "Stein:down", "Stein:begin", "Stein:drag", "Stein:drag",
                                     "Stein:drag", "Stein:drag", "Stein:up", "Stein:end", "Stein:exit", "Stein:enter",
                                     "Stein:down", "Stein:up", "Stein:click", "Stein:exit"));
}

}
