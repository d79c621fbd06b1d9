#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Text;
}

// Building blocks of the menu screens, in canvas units of the 1920 × 1080 reference screen.
namespace Quillet::UI::MenuArt {

inline const Engine::Color CREAM = Engine::Color::FromBytes(255, 248, 235);
inline const Engine::Color NIGHT = Engine::Color::FromBytes(61, 44, 79);
inline const Engine::Color BROWN = Engine::Color::FromBytes(122, 74, 18);
inline const Engine::Color SUN = Engine::Color::FromBytes(255, 167, 38);
// Children's fingers: nothing a child taps is smaller than this, on the reference screen.
inline constexpr float MIN_TOUCH = 120.0f;

// A child centred on its parent's centre plus `offset`.
Engine::GameObject* Place(const std::string& name, Engine::GameObject& parent, Engine::Vec2 offset, Engine::Vec2 size);
// A child covering its parent.
Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent);
// A packed picture, or none when the build made no such file (nothing is logged then).
Engine::SpritePtr PackedSprite(const std::string& path);
// The packed picture, sliced when it has a border; `fallback` tints a plain rectangle without it.
Engine::Image* Art(Engine::GameObject& object, const std::string& path, Engine::Color fallback);
// A label in the app's font that takes no touches.
Engine::Text* Label(Engine::GameObject& object, const std::string& text, int size, Engine::Color color,
                    bool bold = true);

}
