/*
 * Makes white sprites in memory by computing the alpha of each pixel, and picks between a picture
 * on disk and such a sprite. RoundedRectSprite and CircleSprite differ only in the radius and
 * border they pass to MakeSprite, which wraps the pixels of RoundedPixels in a texture. SpriteOr
 * needs the main Assets object to exist.
 */
#include "app/ShapeSprites.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace Quillet::App {

namespace {

// Coverage of a pixel by a rounded rectangle, from the signed distance to its edge (one pixel of blur).
std::vector<std::uint8_t> RoundedPixels(int size, float radius) {
    // Every byte starts at 255, so the colour is white throughout and the loop writes only the
    // alpha byte at offset 3.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size * size) * 4, 255);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from the pixel's centre to an inner rectangle that is smaller by
            // the radius on each side; subtracting them from the radius rounds the corners. For
            // size 8 and radius 4, pixel (1, 0) has px 2.5 and py 3.5, so outside is about 4.30,
            // coverage 0.20 and alpha 51. Pixel (0, 0) comes out below zero and is clamped to 0.
            float px = std::fabs(x + 0.5f - half) - (half - radius);
            float py = std::fabs(y + 0.5f - half) - (half - radius);
            float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f)) + std::min(std::max(px, py), 0.f);
            float coverage = std::clamp(radius - outside + 0.5f, 0.f, 1.f);
            rgba[static_cast<size_t>(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(coverage * 255 + 0.5f);
        }
    }
    return rgba;
}

Engine::SpritePtr MakeSprite(const std::string& name, int size, float radius, float border) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = name;
    sprite->texture = std::make_shared<Engine::Texture>(size, size, RoundedPixels(size, radius), name);
    sprite->rect = Engine::Rect(0, 0, static_cast<float>(size), static_cast<float>(size));
    sprite->border = {border, border, border, border};
    return sprite;
}

}

// The radius is also the border on all four sides, so the curved corners lie wholly inside it:
// size 32 with radius 8 leaves a straight middle of 16.
Engine::SpritePtr RoundedRectSprite(int size, int radius) {
    return MakeSprite("RoundedRect", size, static_cast<float>(radius), static_cast<float>(radius));
}

// With half the size as radius the inner rectangle shrinks to a point, which makes the shape a
// circle.
Engine::SpritePtr CircleSprite(int size) { return MakeSprite("Circle", size, size * 0.5f, 0); }

Engine::SpritePtr SpriteOr(std::string_view path, Engine::SpritePtr fallback) {
    Engine::Assets& assets = Engine::Assets::Main();
    std::filesystem::path png = assets.Root() / (std::string(path) + ".png");
    // Asking only for files that exist keeps the log free of expected misses.
    if (!std::filesystem::exists(png)) return fallback;
    Engine::SpritePtr sprite = assets.LoadSprite(path);
    // A file that exists but doesn't load also ends in the fallback.
    return sprite ? sprite : fallback;
}

}
