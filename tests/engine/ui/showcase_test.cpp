/*
 * Lays out one scene with many widgets in fixed states, renders it in a single step and writes the
 * picture to a PNG. Two helpers build the scene: one makes text that follows its parent's edges,
 * the other a tinted panel from a shared rounded sprite. Few properties are asserted, namely the
 * size of the saved image, the button layout and the edge of the mask; the rest of the look is
 * judged by eye. State such as a pressed button or typed text has to be set before the step, since
 * the screenshot shows what the step produced.
 */
#include "UiTestSupport.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/render/PngFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputFocus.h"
#include "engine/ui/Toggle.h"

using namespace Engine;
using namespace EngineTest;

namespace {

constexpr int SIZE = 64;
constexpr float RADIUS = 24.0f;

// White rounded square with soft edges: the nine-slice sprite of buttons and panels.
std::shared_ptr<const Sprite> RoundedSprite() {
    auto texture = MakeTexture(SIZE, SIZE, [](int x, int y) {
        // The nearest point of the inner square from 24 to 40, measured from the pixel's centre.
        // Pixel (0, 32) is 23.5 away and stays opaque; the corner pixel (0, 0) is about 33.2 away
        // and becomes transparent.
        float cx = std::clamp(float(x) + 0.5f, RADIUS, SIZE - RADIUS);
        float cy = std::clamp(float(y) + 0.5f, RADIUS, SIZE - RADIUS);
        float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
        // Alpha falls from full to none over one pixel around the radius, with half coverage
        // exactly on it.
        int a = int(std::clamp(RADIUS - d + 0.5f, 0.0f, 1.0f) * 255.0f);
        return Rgba{255, 255, 255, a};
    });
    // A border of 26 exceeds the radius of 24, so the whole curve lies in the unstretched corners
    // and the 12 pixels between them stretch.
    return WholeSprite(texture, SpriteBorder{26, 26, 26, 26});
}

Text* Label(GameObject* parent, const std::string& text, int size, Color color, TextAnchor alignment) {
    // Made like a screen root and then attached with its local values kept, so the label spans its
    // parent. Callers inset it through SetOffsetMin and SetOffsetMax.
    GameObject* go = MakeScreenRoot("label");
    go->transform().SetParent(parent->transform(), false);
    Text* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

Image* Panel(GameObject* parent, const std::shared_ptr<const Sprite>& sprite, float x, float y, float w, float h,
             Color c) {
    Image* image = MakeRect("panel", parent, x, y, w, h)->AddComponent<Image>();
    image->SetSprite(sprite);
    // Sliced drawing keeps the corners round at very different panel sizes; plain stretching would
    // distort them.
    image->SetType(Image::Type::Sliced);
    image->SetColor(c);
    return image;
}

}  // namespace

// The widgets together at 1280 x 720 with the default 1920 x 1080 reference; the PNG is for looking at.
class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<Application>(ApplicationOptions::Headless());
        SdlRendererOptions options;
        options.headless = true;
        renderer = SdlRenderer::Create(options);
        // A fatal failure here keeps the test body from running without a renderer.
        ASSERT_TRUE(renderer);
        display = std::make_unique<Display>(*app, *renderer);
        display->SetClearColor(Color::FromBytes(0x1E, 0x3A, 0x5F));
    }
    void TearDown() override {
        // The scene's input field still has the focus at this point, so it is cleared before the
        // objects go. The display goes before the application it was built on, and the renderer
        // outlives both uses of it.
        TextInputFocus::Clear();
        display.reset();
        app.reset();
    }

    std::unique_ptr<Application> app;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Display> display;
};

TEST_F(ShowcaseTest, RendersTheWidgetShowcase) {
    auto rounded = RoundedSprite();
    GameObject* root = MakeScreenRoot();
    // Leaves a margin of 60 on all sides of the 1920 x 1080 reference area.
    Panel(root, rounded, 60, 60, 1800, 960, Color::FromBytes(0xFD, 0xF6, 0xE3));
    Text* title =
        Label(root, "Willkommen bei <b>Quillet</b>!", 96, Color::FromBytes(0x26, 0x32, 0x38), TextAnchor::UpperCenter);
    title->transform().SetOffsetMax({-300, -100});

    Text* story = Label(root,
                        "Finde das Wort <color=#E53935>Bär</color> im Gitter. Äpfel, Öfen, Übung und Straße "
                        "stehen schon bereit – lies jede Zeile laut vor.",
                        48, Color::FromBytes(0x37, 0x47, 0x4F), TextAnchor::UpperLeft);
    // Insets from the root's edges: x runs from 160 to 1920 - 760 = 1160 and y from 560 to 1080 -
    // 260 = 820.
    story->transform().SetOffsetMin({160, 560});
    story->transform().SetOffsetMax({-760, -260});

    GameObject* row = MakeRect("buttons", root, 160, 200, 1000, 140);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(40);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    const std::pair<const char*, Color> buttons[] = {{"Spielen", Color::FromBytes(0x43, 0xA0, 0x47)},
                                                     {"Hilfe", Color::FromBytes(0x1E, 0x88, 0xE5)},
                                                     {"Zurück", Color::FromBytes(0xFB, 0x8C, 0x00)}};
    std::vector<Button*> made;
    for (const auto& [caption, colour] : buttons) {
        // The position and size are placeholders, as the row's layout group sets both during the
        // step.
        Image* face = Panel(row, rounded, 0, 0, 10, 10, colour);
        made.push_back(face->gameObject().AddComponent<Button>());
        Label(&face->gameObject(), caption, 56, Color::WHITE, TextAnchor::MiddleCenter);
    }
    // One button is disabled, one held down and one left alone, so the picture shows three states
    // side by side.
    made[1]->SetInteractable(false);
    PointerEventData press;
    // No matching pointer-up follows, so the button is still pressed when the picture is taken.
    made[2]->OnPointerDown(press);

    Image* fieldFace = Panel(root, rounded, 160, 400, 700, 110, Color::WHITE);
    InputField* field = fieldFace->gameObject().AddComponent<InputField>();
    Text* typed = Label(&fieldFace->gameObject(), "", 52, Color::FromBytes(0x21, 0x21, 0x21), TextAnchor::MiddleLeft);
    typed->transform().SetOffsetMin({30, 0});
    field->SetTextComponent(typed);
    // Activation must come before the next line, which uses the current focus receiver without
    // checking it.
    field->ActivateInputField();
    TextInputFocus::Current()->OnTextInput("Jörg <3");

    Image* toggleBox = Panel(root, rounded, 920, 415, 80, 80, Color::FromBytes(0x90, 0xA4, 0xAE));
    Toggle* toggle = toggleBox->gameObject().AddComponent<Toggle>();
    // 16 + 48 + 16 = 80, so the mark sits in the middle of its box.
    Image* check = Panel(&toggleBox->gameObject(), rounded, 16, 16, 48, 48, Color::FromBytes(0x43, 0xA0, 0x47));
    toggle->SetGraphic(check);
    toggle->SetIsOn(true);
    Text* toggleLabel = Label(root, "Ton an", 52, Color::FromBytes(0x37, 0x47, 0x4F), TextAnchor::MiddleLeft);
    // With both anchors on the lower left corner, the position and size below are plain values and
    // no longer insets. The label starts 30 to the right of the toggle box and has its height.
    toggleLabel->transform().SetAnchorMin({0, 0});
    toggleLabel->transform().SetAnchorMax({0, 0});
    toggleLabel->transform().SetPivot({0, 0});
    toggleLabel->transform().SetAnchoredPosition({1030, 415});
    toggleLabel->transform().SetSizeDelta({300, 80});

    // A turned card, a faded card, and a masked strip on the right.
    Image* card = Panel(root, rounded, 0, 0, 300, 200, Color::FromBytes(0xAB, 0x47, 0xBC));
    // A central pivot makes the card turn and grow around its middle and makes the position below
    // that of its centre.
    card->transform().SetPivot({0.5f, 0.5f});
    card->transform().SetAnchoredPosition({1500, 700});
    card->transform().SetLocalEulerAngles({0, 0, 12});
    card->transform().SetLocalScale({1.2f, 1.2f, 1});
    Label(&card->gameObject(), "Käse", 64, Color::WHITE, TextAnchor::MiddleCenter);
    GameObject* faded = MakeRect("faded", root, 1300, 380, 400, 160);
    // The group's alpha applies to the panel and the label together.
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.4f);
    Panel(faded, rounded, 0, 0, 400, 160, Color::FromBytes(0xE5, 0x39, 0x35));
    Label(faded, "halb sichtbar", 48, Color::WHITE, TextAnchor::MiddleCenter);
    GameObject* strip = MakeRect("strip", root, 1300, 160, 400, 140);
    strip->AddComponent<RectMask2D>();
    Text* clipped = Label(strip, "Schneckenhäuser", 96, Color::FromBytes(0x00, 0x89, 0x7B), TextAnchor::MiddleLeft);
    // Lets the word run past the 400-wide strip on one line, so that the mask has something to cut
    // off.
    clipped->SetHorizontalOverflow(HorizontalWrapMode::Overflow);

    app->Step();
    // Kept for people to look at; renamed into place since the sanitizer build's run shares the folder.
    auto kept = std::filesystem::path(QUILLET_ASSETS_DIR).parent_path() / "ui_showcase.png";
    auto path = kept;
    // Process 4321, for example, writes ui_showcase.png.4321, so two runs never write to the same
    // file.
    path += "." + std::to_string(::getpid());
    ASSERT_TRUE(display->SaveScreenshot(path.string()));
    // Read back before the rename, under the name that belongs to this process; the kept file may
    // be replaced by another run.
    auto shot = Texture::LoadFile(path, "showcase");
    std::error_code renamed;
    // The overload with an error code turns a failure into a test message instead of an exception.
    std::filesystem::rename(path, kept, renamed);
    ASSERT_FALSE(renamed) << renamed.message();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1280);
    EXPECT_EQ(shot->Height(), 720);

    // The layout row gave each button a third of the row (minus spacing) at full height.
    Rect first = made[0]->transform().rect();
    // Three buttons have two gaps of 40 between them: (1000 - 80) / 3 is about 306.67.
    EXPECT_NEAR(first.width, (1000 - 80) / 3.0f, 0.01f);
    EXPECT_NEAR(first.height, 140, 0.01f);
    // The masked word ends at the strip's edge: screen pixels right of it keep the panel colour.
    auto beyond = display->ReadPixels(Rect(1705, 170, 40, 120));
    ASSERT_TRUE(beyond);
    // Steps over four bytes per pixel and looks at red alone: the panel has 0xFD there and the
    // text 0x00, so ink would pull the value well below 200.
    for (size_t i = 0; i < beyond->Pixels().size(); i += 4) {
        ASSERT_GT(int(beyond->Pixels()[i]), 200) << "no teal ink outside the mask";
    }
}
