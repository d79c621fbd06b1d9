/*
 * Taps through a real input field and the on-screen keyboard, from the simulated finger to the
 * finished text. The fixture builds both under one stretched root; a tap looks a key up by its
 * label, clicks its centre in world coordinates and steps the application once more. Opening and
 * closing take several frames, so the tests let frames pass before they rely on the keyboard being
 * up or down.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputFocus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Engine;

class Box final : public Graphic {
public:
    void Draw(UiDrawContext&) override {}
};

// The rect is in local coordinates relative to the pivot, so its centre goes through the transform
// to give the world point that the simulator expects. The bare position would be the pivot, not
// the middle.
Vec2 CenterOf(const GameObject& object) {
    const Rect rect = object.transform().rect();
    const Vec3 center = object.transform().TransformPoint({rect.center().x, rect.center().y, 0.0f});
    return {center.x, center.y};
}

// A name field in the upper half of the screen and the keyboard over the lower half.
class OnScreenKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Keys", [](Scene&) {});
        app.Scenes().LoadScene("Keys");
        GameObject* root = GameObject::Create("Root");
        root->transform().SetAnchorMin({0, 0});
        root->transform().SetAnchorMax({1, 1});
        root->transform().SetSizeDelta({0, 0});

        GameObject* fieldObject = GameObject::Create("Field", *root);
        fieldObject->transform().SetSizeDelta({600, 100});
        fieldObject->transform().SetAnchoredPosition({0, 300});
        fieldObject->AddComponent<Box>();
        field = fieldObject->AddComponent<InputField>();

        GameObject* holder = GameObject::Create("Keyboard", *root);
        // Anchored along the bottom edge with the pivot there too: as wide as the root and 450
        // high, growing upwards.
        holder->transform().SetAnchorMin({0, 0});
        holder->transform().SetAnchorMax({1, 0});
        holder->transform().SetPivot({0.5f, 0});
        holder->transform().SetSizeDelta({0, 450});
        GameObject* keys = GameObject::Create("Keys", *holder);
        keys->transform().SetAnchorMin({0, 0});
        keys->transform().SetAnchorMax({1, 1});
        keys->transform().SetSizeDelta({0, 0});
        keys->AddComponent<Box>();
        // Inactive while the component is added, so that the keyboard has its key template before
        // it becomes active.
        holder->SetActive(false);
        keyboard = holder->AddComponent<OnScreenKeyboard>();
        // Each key built from it gets a box, which gives the pointer something to hit, and a child
        // that carries the label.
        keyboard->keyTemplate = std::make_shared<Prefab>(
            "Key",
            [](GameObject& key) {
                key.AddComponent<Box>();
                GameObject::Create("Label", key)->AddComponent<Text>();
            },
            false);
        holder->SetActive(true);
    }
    void TearDown() override { Input::Reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }
    void Tap(const char* label) {
        GameObject* key = keyboard->KeyLabelled(label);
        // A failed ASSERT leaves only this helper, not the calling test; the return keeps the null
        // key from being used below.
        ASSERT_NE(key, nullptr) << label;
        finger.Click(app, CenterOf(*key));
        app.Step();
    }

    Application app{ApplicationOptions::Headless()};
    InputSystem input{app};
    InputSimulator finger{0};
    InputField* field = nullptr;
    OnScreenKeyboard* keyboard = nullptr;
};

// Tapping the field brings the keyboard up; its keys type into the field without taking the focus away,
// a word starts with a capital, and "Fertig" ends the editing and sends the keyboard down again.
TEST_F(OnScreenKeyboardTest, TypesIntoTheFocusedFieldAndKeepsItsFocus) {
    EXPECT_FALSE(keyboard->IsOpen());
    finger.Click(app, CenterOf(field->gameObject()));
    // Gives the keyboard time to come up before the positions of its keys are read.
    Frames(20);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(keyboard->IsOpen());
    // The keys M, A and X type "Max", so only the first letter stays a capital. "Löschen" takes
    // back the L typed just before it.
    for (const char* key : {"M", "A", "X", "", "Ö", "L", "Löschen", "ß"}) Tap(key);
    EXPECT_EQ(field->text(), "Max Öß");
    EXPECT_TRUE(field->isFocused());
    Tap("Fertig");
    EXPECT_FALSE(field->isFocused());
    Frames(20);
    EXPECT_FALSE(keyboard->IsOpen());
    // The keys object made in SetUp is switched off as well, so it cannot catch clicks while the
    // keyboard is down.
    EXPECT_FALSE(keyboard->transform().GetChild(0).gameObject().activeSelf());
}

// Where the platform shows a keyboard of its own, this one stays down.
TEST_F(OnScreenKeyboardTest, StaysDownWhereThePlatformHasAKeyboard) {
    Input::SetPlatformKeyboard(true);
    field->ActivateInputField();
    Frames(20);
    // Input reports that a keyboard is wanted for the focused field, not that this component is
    // the one showing it.
    EXPECT_TRUE(Input::onScreenKeyboardVisible());
    EXPECT_FALSE(keyboard->IsOpen());
}

}
