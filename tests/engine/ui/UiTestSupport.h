#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Display.h"

namespace EngineTest {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// Places a child with its bottom-left corner at (x, y) of the parent's rect, in canvas units.
inline Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, float x, float y, float w,
                                    float h) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    Engine::RectTransform& t = go->transform();
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({0.0f, 0.0f});
    t.SetPivot({0.0f, 0.0f});
    t.SetAnchoredPosition({x, y});
    t.SetSizeDelta({w, h});
    return go;
}

// A root stretched over the whole root rect.
inline Engine::GameObject* MakeScreenRoot(const std::string& name = "Canvas") {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    Engine::RectTransform& t = go->transform();
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetPivot({0.0f, 0.0f});
    t.SetAnchoredPosition({0.0f, 0.0f});
    t.SetSizeDelta({0.0f, 0.0f});
    return go;
}

// A texture of one colour, or with a callback per pixel (x right, y down from the top row).
template <class F>
std::shared_ptr<Engine::Texture> MakeTexture(int w, int h, F colourAt) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = colourAt(x, y);
            uint8_t* p = px.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
            p[0] = uint8_t(c.r);
            p[1] = uint8_t(c.g);
            p[2] = uint8_t(c.b);
            p[3] = uint8_t(c.a);
        }
    }
    return std::make_shared<Engine::Texture>(w, h, std::move(px), "test");
}

inline std::shared_ptr<const Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture> texture,
                                                         Engine::SpriteBorder border = {}) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "test";
    sprite->rect = Engine::Rect(0, 0, float(texture->Width()), float(texture->Height()));
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

// A headless application drawn with pixels. The reference resolution equals the screen, so one canvas
// unit is one pixel and canvas (x, y) is screen pixel (x, height - 1 - y).
class PixelTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 90;

    void SetUp() override {
        app = std::make_unique<Engine::Application>(Engine::ApplicationOptions::Headless());
        Engine::SdlRendererOptions options;
        options.width = WIDTH;
        options.height = HEIGHT;
        options.headless = true;
        renderer = Engine::SdlRenderer::Create(options);
        ASSERT_TRUE(renderer);
        display = std::make_unique<Engine::Display>(*app, *renderer);
        display->scaler().referenceResolution = {float(WIDTH), float(HEIGHT)};
        display->ApplyScreenSize();
        root = MakeScreenRoot();
    }

    void TearDown() override {
        display.reset();
        app.reset();
        renderer.reset();
    }

    void Frame() {
        app->Step();
        frame = renderer->ReadPixels();
        ASSERT_TRUE(frame);
    }

    // The pixel whose centre is at canvas (x + 0.5, y + 0.5).
    Rgba At(int x, int y) const {
        int row = frame->Height() - 1 - y;
        const uint8_t* p = frame->Pixels().data() + (size_t(row) * size_t(frame->Width()) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    Engine::LogCapture log;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::unique_ptr<Engine::Display> display;
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Engine::Texture> frame;
};

}  // namespace EngineTest
