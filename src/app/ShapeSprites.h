#pragma once

#include "engine/assets/Sprite.h"

#include <string_view>

namespace Quillet::App {

// White shapes drawn in code, tinted by the images that show them; the gallery's stand-in art when
// the packed pictures are not built.
Engine::SpritePtr RoundedRectSprite(int size, int radius);
Engine::SpritePtr CircleSprite(int size);
// The packed sprite at `path`, or `fallback` when the assets do not have it.
Engine::SpritePtr SpriteOr(std::string_view path, Engine::SpritePtr fallback);

}
