#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::WordGrid {

// How one design looks: its pictures (none draws plain colours) and its colours.
struct DesignStyle {
    std::string id;
    // Folder of the design's pictures under Textures/WordGrid/, empty for plain colours.
    std::string artFolder;
    std::string background;
    Engine::Color plainBackground{0.16f, 0.42f, 0.62f, 1.0f};
    Engine::Color board{0.05f, 0.24f, 0.40f, 0.85f};
    Engine::Color tile{0.12f, 0.44f, 0.70f, 1.0f};
    Engine::Color shield{0.04f, 0.30f, 0.38f, 1.0f};
    Engine::Color selected{1.0f, 0.62f, 0.11f, 1.0f};
    Engine::Color readyForSelection{1.0f, 1.0f, 1.0f, 0.45f};
    Engine::Color particle{0.85f, 0.95f, 1.0f, 0.8f};
};

// The design of each word grid design id, and the plain one the scene carries as its fallback.
DesignStyle StyleFor(const std::string& designId);
DesignStyle FallbackStyle();

// Fills `root` with a design: background, both grid layouts, the shield with its particles and sound, and
// the WordGridGraphicTheme that names them.
void BuildDesign(Engine::GameObject& root, const DesignStyle& style);

// "Designs/WordGrid_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
