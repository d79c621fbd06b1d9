#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::Bookworm {

// The designs are "Bookworm_<Theme>".
inline constexpr const char* DESIGN_GAME = "Bookworm";

// How one design looks: its worm's pictures (none draws plain shapes) and its colours.
struct DesignStyle {
    std::string id;
    // Folder of the worm's pictures under Textures/Bookworm/, empty for plain shapes.
    std::string artFolder;
    // Seen behind the worm until a themed design dresses the scene.
    Engine::Color plainBackground{0.18f, 0.45f, 0.60f, 1.0f};
    Engine::Color tile{0.55f, 0.80f, 0.95f, 1.0f};
    Engine::Color tilePreSelected{1.0f, 0.93f, 0.70f, 1.0f};
    Engine::Color tileSelected{1.0f, 0.82f, 0.24f, 1.0f};
    Engine::Color letter = Engine::Color::FromBytes(0x3D, 0x2C, 0x4F);
    Engine::Color taskPlate{0.07f, 0.16f, 0.28f, 0.78f};
};

DesignStyle StyleFor(const std::string& designId);
DesignStyle FallbackStyle();

// The worm's looping route in canvas units for a worm area of `area`: four lanes across the whole screen
// under the task, from just below the plate to the bottom, joined by turns beyond the screen's sides, and a
// way back up outside the left side.
std::vector<Engine::Vec2> WormRoute(Engine::Vec2 area);

// Fills `root` with a design: the route's trail, the task plate and the worm.
void BuildDesign(Engine::GameObject& root, const DesignStyle& style);

// "Designs/Bookworm_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
