// Sprite sidecars, loaded and drawn: simple, nine-sliced and filled, on the software renderer.
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"

#include "FuzzSupport.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Engine;

// The display is built from the application and the renderer by reference, so both are declared
// before it: members are destroyed in reverse order, and the display must go first.
struct Stage {
    Fuzz::Scratch scratch;
    std::unique_ptr<Application> app;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Display> display;
    std::vector<Image*> images;

    Stage() {
        std::filesystem::create_directories(scratch.dir() / "Textures");
        // Four bytes for each of the 24 by 16 pixels, 1536 in all; with every byte at 0xff the
        // picture is opaque white.
        std::vector<std::uint8_t> pixels(24 * 16 * 4, 0xff);
        // Saved once, under the base name that each input's sidecar also uses, so the loader finds
        // a valid picture beside it.
        if (!PngFile::Save(Texture(24, 16, std::move(pixels)), (scratch.dir() / "Textures/Panel.png").string()))
            std::abort();
        app = std::make_unique<Application>(ApplicationOptions::Headless());
        SdlRendererOptions options;
        options.width = 96;
        options.height = 64;
        options.headless = true;
        renderer = SdlRenderer::Create(options);
        if (!renderer) std::abort();
        display = std::make_unique<Display>(*app, *renderer);
        display->scaler().referenceResolution = {96.0f, 64.0f};
        display->ApplyScreenSize();
        GameObject* root = GameObject::Create("Canvas");
        root->transform().SetAnchorMin({0.0f, 0.0f});
        root->transform().SetAnchorMax({1.0f, 1.0f});
        // One image of each type, so a single step draws the same sprite in all three ways.
        for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced, Image::Type::Filled}) {
            GameObject* child = GameObject::Create("Image", root);
            child->transform().SetSizeDelta({40.0f, 30.0f});
            Image* image = child->AddComponent<Image>();
            image->SetType(type);
            images.push_back(image);
        }
    }
};

Stage* stage = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    // Has to be set before the stage creates its renderer; the last argument replaces a value
    // already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    stage = new Stage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    stage->scratch.Write("Textures/Panel.sprite.json", Fuzz::Text(data, size));
    Assets assets(stage->scratch.dir());
    SpritePtr sprite = assets.LoadSprite("Textures/Panel");
    // The picture is sound whatever the sidecar holds, so a missing sprite counts as a failure.
    if (!sprite) std::abort();
    for (Image* image : stage->images) image->SetSprite(sprite);
    stage->app->Step();
    // The images outlive this call, so they let go of the sprite before its loader is destroyed.
    for (Image* image : stage->images) image->SetSprite(nullptr);
    return 0;
}
