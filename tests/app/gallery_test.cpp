/*
 * Runs the widget gallery on a headless renderer and checks it from outside, by its pixels and by
 * its answers to touches. SetUp builds the renderer, the display and the audio, then loads the
 * gallery scene and steps once, so the tests find its objects by name. One test reads pixels back
 * from the display. The other sends clicks and keys through the input simulator and follows them
 * in the status text and in the number of playing music sounds.
 */
#include "app/Gallery.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using namespace Engine;

Vec2 CenterOf(const char* name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    // The rect is in the object's own coordinates, so its centre is transformed before it serves
    // as a click position. A missing object fails the test but returns the origin, so the test
    // goes on.
    Rect rect = object->transform().rect();
    Vec3 center = object->transform().TransformPoint({rect.center().x, rect.center().y, 0});
    return {center.x, center.y};
}

std::string Status() {
    GameObject* status = GameObject::Find("Status");
    return status ? status->GetComponent<Text>()->text() : "";
}

// Counts pixels of a read-back region that are clearly darker than the light panel and sea behind them.
int DarkPixels(const Texture& texture) {
    int dark = 0;
    const auto& pixels = texture.Pixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Red, green and blue must add up to less than 330, an average below 110: 100, 100, 120
        // makes 320 and counts, 110 three times does not. The fourth byte of each pixel is
        // skipped.
        if (pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 110) ++dark;
    }
    return dark;
}

class GalleryTest : public testing::Test {
protected:
    void SetUp() override {
        SdlRendererOptions options;
        options.width = 960;
        options.height = 540;
        options.headless = true;
        renderer = SdlRenderer::Create(options);
        ASSERT_TRUE(renderer);
        display = std::make_unique<Display>(app, *renderer);
        // The clip is registered under the name and category before the scene loads, since the
        // touch test expects one Music sound to be playing from the start.
        audio.AddItem({"Music_Underwater", QUILLET_TEST_FIXTURES "/audio/chime.ogg", "Music", 0.35f});
        audio.AttachTo(app);
        Quillet::App::RegisterGallery(app.Scenes());
        app.Scenes().LoadScene(Quillet::App::GALLERY_SCENE);
        app.Step();
    }

    // Members are destroyed in reverse order, so the display goes before the renderer it draws
    // with, and the app goes last.
    Application app{ApplicationOptions::Headless()};
    InputSystem input{app};
    AudioManager audio;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Display> display;
    InputSimulator finger{0};
};

TEST_F(GalleryTest, RendersTitleInkAndSavesAScreenshot) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillet_gallery_test_" + std::to_string(getpid()) + ".png");
    // A file left by an earlier run would let the size check pass without a new screenshot.
    std::filesystem::remove(file);
    ASSERT_TRUE(display->SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);

    GameObject* title = GameObject::Find("Titel");
    ASSERT_NE(title, nullptr);
    auto corners = title->transform().GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite and span the title's box. Only this part is read, so
    // dark pixels elsewhere cannot count.
    auto titlePixels = display->ReadPixels(Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y));
    ASSERT_TRUE(titlePixels);
    EXPECT_GT(DarkPixels(*titlePixels), 500);
}

TEST_F(GalleryTest, WidgetsAnswerSimulatedTouches) {
    EXPECT_EQ(Status(), "Tippe auf einen Knopf!");
    finger.Click(app, CenterOf("Knopf_Spielen"));
    EXPECT_EQ(Status(), "Super! Du hast „Spielen“ gedrückt.");

    Toggle* music = GameObject::Find("Schalter_Musik")->GetComponent<Toggle>();
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(audio.CountPlaying("Music"), 1);
    finger.Click(app, CenterOf("Schalter_Musik"));
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(Status(), "Die Musik ist aus.");
    EXPECT_EQ(audio.CountPlaying("Music"), 0);
    finger.Click(app, CenterOf("Schalter_Musik"));
    EXPECT_EQ(audio.CountPlaying("Music"), 1);
    // The third click leaves the music off again: on at the start, then off, on, off.
    finger.Click(app, CenterOf("Schalter_Musik"));

    finger.Click(app, CenterOf("Eingabe_Name"));
    // The umlaut and the tag-like text must come back unchanged in the greeting, not be dropped or
    // taken as markup.
    finger.Type("Jörg <b>");
    finger.KeyPress(KeyCode::Return);
    // The status is read only after one more frame has run with the key press.
    app.Step();
    EXPECT_EQ(Status(), "Hallo, Jörg <b>!");
}

}
