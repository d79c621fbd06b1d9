#pragma once

#include <memory>

// Forward declarations of the asset types, for headers that only hold or pass them.
namespace Engine {
class Texture;
struct Sprite;
using TexturePtr = std::shared_ptr<Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;
}  // namespace Engine
