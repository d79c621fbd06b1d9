#include "app/Demo.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Display.h"

#include <filesystem>

namespace Quillet::App {

namespace {

using Engine::GameObject;

// The world position of an object's rect centre, where a finger would tap it.
Engine::Vec2 CenterOf(const char* name) {
    GameObject* object = Engine::GameObject::Find(name);
    if (!object) return {};
    Engine::Vec3 center = object->transform().TransformPoint(
        {object->transform().rect().center().x, object->transform().rect().center().y, 0});
    return {center.x, center.y};
}

bool Shot(Engine::Display& display, const std::filesystem::path& file) {
    if (display.SaveScreenshot(file.string())) {
        Engine::Log::Info("demo: wrote {0}", file.string());
        return true;
    }
    Engine::Log::Error("demo: could not write {0}", file.string());
    return false;
}

void Frames(Engine::Application& app, int count) {
    for (int i = 0; i < count; ++i) app.Step();
}

}

bool RunDemo(Engine::Application& app, Engine::Display& display, const std::string& outDir) {
    std::filesystem::path out(outDir);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    Engine::InputSimulator finger(0);

    Frames(app, 10);
    bool ok = Shot(display, out / "01_gallery.png");

    finger.Click(app, CenterOf("Knopf_Spielen"));
    finger.Click(app, CenterOf("Schalter_Musik"));
    finger.Click(app, CenterOf("Eingabe_Name"));
    finger.Type("Jörg");
    finger.KeyPress(Engine::KeyCode::Return);
    Frames(app, 10);
    ok = Shot(display, out / "02_gallery_used.png") && ok;

    finger.Press(CenterOf("Knopf_Hilfe"));
    Frames(app, 3);
    ok = Shot(display, out / "03_button_pressed.png") && ok;
    finger.Release();
    Frames(app, 3);
    return ok;
}

}
