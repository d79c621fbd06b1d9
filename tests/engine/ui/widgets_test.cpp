/*
 * Exercises raycasting, buttons, toggles and input fields by calling their handlers directly and
 * checking the state right after each call, with no frame stepped in between. WidgetTest supplies
 * a headless application and a root to build rects under; InputFieldTest adds a complete field
 * whose events are written to a journal. Typed text travels through the static TextInputFocus to
 * the field that holds the focus, so a field must be clicked or activated before any text is sent.
 */
#include "UiTestSupport.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputFocus.h"
#include "engine/ui/Toggle.h"

using namespace Engine;
using namespace EngineTest;

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<Application>(ApplicationOptions::Headless());
        root = MakeScreenRoot();
    }
    void TearDown() override {
        // The focus is held outside the application and points at a field, so it is dropped while
        // the application is still there and cannot carry over into the next test.
        TextInputFocus::Clear();
        app.reset();
    }

    // The Image makes the rect something the raycaster can hit and a Button can tint. Callers
    // reach the object itself through gameObject().
    Image* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        return MakeRect(name, parent, x, y, w, h)->AddComponent<Image>();
    }

    std::unique_ptr<Application> app;
    GameObject* root = nullptr;
    // One event serves every handler call of a test and is not reset in between, so `used` is only
    // telling after the first click.
    PointerEventData pointer;
};

TEST_F(WidgetTest, RaycastFindsTopmostTargetsThroughGroupsAndMasks) {
    Image* back = Box("back", root, 0, 0, 200, 200);
    Image* front = Box("front", root, 50, 50, 100, 100);
    Image* decoration = Box("decoration", root, 50, 50, 100, 100);
    decoration->SetRaycastTarget(false);
    // (60, 60) lies in all three boxes. The decoration was made last and would lead the list if it
    // still took raycasts; of the other two, the later sibling comes first.
    std::vector<Graphic*> hits = GraphicRaycaster::RaycastAll({60, 60});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], front);
    EXPECT_EQ(hits[1], back);

    front->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(GraphicRaycaster::Raycast({60, 60}), back) << "a group that lets raycasts through";

    // The mask spans x 300 to 350, its child 300 to 500. So x = 310 is inside both, while x = 400
    // is inside the child only; `back` ends at 200, so nothing else can answer there.
    GameObject* clip = MakeRect("clip", root, 300, 0, 50, 50);
    clip->AddComponent<RectMask2D>();
    Image* clipped = Box("clipped", clip, 0, 0, 200, 50);
    EXPECT_EQ(GraphicRaycaster::Raycast({310, 10}), clipped);
    EXPECT_EQ(GraphicRaycaster::Raycast({400, 10}), nullptr) << "the part hidden by the mask";

    clip->SetActive(false);
    EXPECT_EQ(GraphicRaycaster::Raycast({310, 10}), nullptr);

    // A turned graphic is hit on its turned rect.
    GameObject* turned = MakeRect("turned", root, 0, 0, 100, 20);
    // With the pivot in the middle the bar turns about (600, 600): 100 by 20 becomes x 590 to 610
    // and y 550 to 650. (600, 645) is hit only because of the turn, and (645, 600) would be hit
    // only without it.
    turned->transform().SetPivot({0.5f, 0.5f});
    turned->transform().SetAnchoredPosition({600, 600});
    turned->transform().SetLocalEulerAngles({0, 0, 90});
    Image* bar = turned->AddComponent<Image>();
    EXPECT_EQ(GraphicRaycaster::Raycast({600, 645}), bar);
    EXPECT_EQ(GraphicRaycaster::Raycast({645, 600}), nullptr);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
    GameObject* panel = MakeRect("panel", root, 0, 0, 500, 500);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Box("button", panel, 10, 10, 100, 40);
    Button* button = panel->transform().GetChild(0).gameObject().AddComponent<Button>();
    int clicks = 0;
    EventToken token = button->onClick.Add([&] { ++clicks; });
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pointer.used);

    // The group's flag and the button's own flag are switched off in turn, never both at once, so
    // each is shown to block on its own. Press() from code is held back by the group just like a
    // click.
    group->SetInteractable(false);
    button->OnPointerClick(pointer);
    button->Press();
    EXPECT_EQ(clicks, 1) << "a non-interactable group above";
    group->SetInteractable(true);
    button->SetInteractable(false);
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    button->Press();
    EXPECT_EQ(clicks, 2);
    // The handler refers to the local `clicks`, and the button lives on until TearDown, so the
    // handler goes first.
    button->onClick.Remove(token);
}

TEST_F(WidgetTest, SelectableTintsItsTargetGraphicByState) {
    Image* image = Box("button", root, 10, 10, 100, 40);
    // No target graphic is set: the button tints the Image on its own object.
    Button* button = image->gameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
    colors.disabledColor = Color(1, 1, 1, 0.25f);
    button->SetColors(colors);
    EXPECT_EQ(image->stateTint(), Color::WHITE);
    button->OnPointerDown(pointer);
    EXPECT_EQ(image->stateTint(), colors.pressedColor);
    button->OnPointerUp(pointer);
    EXPECT_EQ(image->stateTint(), Color::WHITE);
    button->SetInteractable(false);
    EXPECT_EQ(image->stateTint(), colors.disabledColor);
    button->OnPointerDown(pointer);
    EXPECT_FALSE(button->isPressed()) << "a disabled button cannot be pressed";
    EXPECT_EQ(image->color(), Color::WHITE) << "the graphic's own colour is left alone";
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    Toggle* toggle = Box("toggle", root, 0, 0, 40, 40)->gameObject().AddComponent<Toggle>();
    Image* check = Box("check", &toggle->gameObject(), 5, 5, 30, 30);
    toggle->SetGraphic(check);
    EXPECT_FALSE(check->enabled());
    std::vector<bool> values;
    EventToken token = toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });
    toggle->OnPointerClick(pointer);
    toggle->OnPointerClick(pointer);
    toggle->OnPointerClick(pointer);
    // Three clicks from off end on, so the checkmark must show afterwards.
    EXPECT_EQ(values, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(check->enabled());
    // The first call turns the toggle off silently; the second finds it off already and has no
    // change to report. The count therefore stays at 3 while the checkmark still follows.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FALSE(check->enabled());
    toggle->onValueChanged.Remove(token);
}

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* box = MakeRect("field", root, 100, 100, 400, 60);
        box->AddComponent<Image>();
        Text* label = MakeRect("label", box, 10, 0, 380, 60)->AddComponent<Text>();
        Text* hint = MakeRect("hint", box, 10, 0, 380, 60)->AddComponent<Text>();
        hint->SetText("Dein Name");
        field = box->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        // The locals shadow the members of the same name, hence `this->`.
        this->label = label;
        this->hint = hint;
        field->onSelect.Add(this, [this] { journal.push_back("select"); });
        field->onValueChanged.Add(this, [this](const std::string& v) { journal.push_back("value:" + v); });
        field->onEndEdit.Add(this, [this](const std::string& v) { journal.push_back("end:" + v); });
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> journal;
};

TEST_F(InputFieldTest, ClickFocusesTypingInsertsAndSubmitEnds) {
    EXPECT_TRUE(hint->enabled());
    field->OnPointerClick(pointer);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(TextInputFocus::Current(), field);
    EXPECT_FALSE(hint->enabled()) << "the placeholder hides while editing";
    TextInputFocus::Current()->OnTextInput("Jö");
    TextInputFocus::Current()->OnTextInput("rg\n");
    TextInputFocus::Current()->OnTextInputKey(TextInputKey::Submit);
    EXPECT_FALSE(TextInputFocus::HasFocus());
    // Each OnTextInput call reports the whole text once, not once per letter, and the line break
    // in the second call is not kept.
    EXPECT_EQ(journal, (std::vector<std::string>{"select", "value:Jö", "value:Jörg", "end:Jörg"}));
    EXPECT_EQ(field->text(), "Jörg");
}

// A letter the font has no glyph for (an emoji from a hardware keyboard) is left out; the rest is typed.
TEST_F(InputFieldTest, LettersTheFontCannotDrawAreLeftOut) {
    ASSERT_TRUE(FontLibrary::Instance().IsAvailable());
    field->ActivateInputField();
    // The literal is split before the "a" because that is a hex digit, which the escape in front
    // of it would otherwise swallow.
    TextInputFocus::Current()->OnTextInput("Le\xF0\x9F\x98\x80" "a\xF0\x9F\x90\xB1" "\xC3\xA4");
    EXPECT_EQ(field->text(), "Leaä");
}

TEST_F(InputFieldTest, TypedMarkupIsShownLiterally) {
    field->ActivateInputField();
    TextInputFocus::Current()->OnTextInput("<color=#FF0000>Ölf</color> & <b>");
    EXPECT_EQ(field->text(), "<color=#FF0000>Ölf</color> & <b>");
    ASSERT_TRUE(label->supportRichText());
    // The field keeps the raw text, while the label, which does read markup, must receive it
    // escaped. Parsing the label's text therefore gives back one uncoloured span equal to what was
    // typed.
    std::vector<TextSpan> shown = RichText::Parse(label->text());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, field->text());
    EXPECT_FALSE(shown[0].rgba.has_value());
}

TEST_F(InputFieldTest, LimitAndEditingKeysCountLettersNotBytes) {
    field->SetCharacterLimit(5);
    field->ActivateInputField();
    ITextInputReceiver* input = TextInputFocus::Current();
    // "Größer" has six letters in eight UTF-8 bytes. The limit of 5 keeps "Größe"; Left puts the
    // caret between ß and e, so Backspace takes the ß.
    input->OnTextInput("Größer");
    EXPECT_EQ(field->text(), "Größe");
    input->OnTextInputKey(TextInputKey::Left);
    input->OnTextInputKey(TextInputKey::Backspace);
    EXPECT_EQ(field->text(), "Gröe") << "ß goes as one letter";
    input->OnTextInputKey(TextInputKey::Home);
    input->OnTextInputKey(TextInputKey::Delete);
    EXPECT_EQ(field->text(), "röe");
    // Home left the caret at 0, so the Ä goes in front and the caret moves to 1, although Ä takes
    // two bytes.
    input->OnTextInput("\x01Ä");
    EXPECT_EQ(field->text(), "Äröe") << "control characters are dropped";
    EXPECT_EQ(field->caretPosition(), 1);
    // Text set from code is cut to the limit as well.
    field->SetText("Überlange Eingabe");
    EXPECT_EQ(field->text(), "Überl");
}

TEST_F(InputFieldTest, PressElsewhereEndsEditing) {
    field->ActivateInputField();
    TextInputFocus::Current()->OnTextInput("Mia");
    // The label is a child of the field's object and counts as part of it; the root lies above the
    // field, so a press there is a press elsewhere.
    TextInputFocus::NotifyPointerDown(&label->gameObject());
    EXPECT_TRUE(field->isFocused()) << "a press on the field's own label keeps the focus";
    TextInputFocus::NotifyPointerDown(root);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(journal.back(), "end:Mia");
    // After being hidden and shown again the field must still be able to take the focus, which the
    // second hiding then takes away.
    field->gameObject().SetActive(false);
    field->gameObject().SetActive(true);
    field->ActivateInputField();
    field->gameObject().SetActive(false);
    EXPECT_FALSE(TextInputFocus::HasFocus()) << "a hidden field gives up the focus";
}

TEST_F(InputFieldTest, FocusMovesBetweenFieldsAndEndsTheFirst) {
    GameObject* second = MakeRect("second", root, 100, 300, 400, 60);
    InputField* other = second->AddComponent<InputField>();
    field->ActivateInputField();
    TextInputFocus::Current()->OnTextInput("Ali");
    other->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(other->isFocused());
    // Only the first field writes to the journal, so this entry can only come from it losing the
    // focus.
    EXPECT_EQ(journal.back(), "end:Ali");
    TextInputFocus::Current()->OnTextInput("Ben");
    EXPECT_EQ(field->text(), "Ali");
    EXPECT_EQ(other->text(), "Ben");
}
