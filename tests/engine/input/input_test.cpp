/*
 * Feeds simulated keys, text and clicks through a headless application and checks both ways to
 * read them: polling key states through Input, and delivery to the field that has the text focus.
 * A fake field registers with TextInputFocus and collects what it receives, so routing is tested
 * without a real text field. The focus and the input state are reached through static calls, so
 * the fixture clears both after each test.
 */
#include "engine/input/Input.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextInputFocus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;
using testing::ElementsAre;

class FakeField final : public Component, public ITextInputReceiver {
public:
    void OnTextInput(std::string_view utf8) override { typed += utf8; }
    void OnTextInputKey(TextInputKey key) override { keys.push_back(key); }
    // Counted rather than flagged, so that a second notification would show.
    void OnFocusLost() override { ++focusLost; }

    std::string typed;
    std::vector<TextInputKey> keys;
    int focusLost = 0;
};

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        app.Scenes().RegisterScene("Input", [](Scene&) {});
        app.Scenes().LoadScene("Input");
    }
    void TearDown() override {
        // The focus was set to a component of this test's scene and must not carry over to the
        // next test.
        TextInputFocus::Clear();
        Input::Reset();
    }

    Application app{ApplicationOptions::Headless()};
    InputSystem input{app};
    InputSimulator keyboard;
};

TEST_F(InputTest, KeysAreDownHeldAndUpInTheirFrames) {
    keyboard.KeyDown(KeyCode::A);
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    keyboard.KeyUp(KeyCode::A);
    app.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(InputTest, BackKeyPressIsSeenForOneFrame) {
    // Down and up land in the same frame: both edges are reported, but the key no longer counts as
    // held.
    keyboard.KeyPress(KeyCode::Escape);
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, FocusedFieldGetsTextAndEditingKeysAndShowsTheKeyboard) {
    GameObject* object = GameObject::Create("Name");
    FakeField* field = object->AddComponent<FakeField>();
    EXPECT_FALSE(Input::onScreenKeyboardVisible());
    TextInputFocus::Set(*field);
    EXPECT_TRUE(Input::onScreenKeyboardVisible());

    // Both pieces of text arrive in one frame and have to be joined in order, for the field as
    // well as for inputString.
    keyboard.Type("Grüße, ");
    keyboard.Type("Jörg");
    keyboard.KeyPress(KeyCode::Backspace);
    keyboard.KeyPress(KeyCode::Return);
    keyboard.KeyPress(KeyCode::Escape);
    app.Step();
    EXPECT_EQ(field->typed, "Grüße, Jörg");
    EXPECT_EQ(Input::inputString(), "Grüße, Jörg");
    EXPECT_THAT(field->keys, ElementsAre(TextInputKey::Backspace, TextInputKey::Submit, TextInputKey::Cancel));
    // Escape ended the editing; it must not also act as the back key.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, PressOutsideTheFocusedFieldHidesTheKeyboard) {
    FakeField* field = GameObject::Create("Name")->AddComponent<FakeField>();
    TextInputFocus::Set(*field);
    // The fake field has no graphic, so this click cannot be on it and takes the focus away.
    keyboard.Click(app, {10, 10});
    EXPECT_FALSE(Input::onScreenKeyboardVisible());
    EXPECT_EQ(field->focusLost, 1);
    // Text without a focused field is not handed to the one that had the focus last.
    keyboard.Type("x");
    app.Step();
    EXPECT_EQ(field->typed, "");
}

}
