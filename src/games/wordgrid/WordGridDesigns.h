#pragma once

#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class PrefabRegistry;
}

namespace Quillet::Games::WordGrid {

// The designs are "WordGrid_<Theme>".
inline constexpr const char* DESIGN_GAME = "WordGrid";

// How one design looks: its pictures (none draws plain colours) and its colours.
struct DesignStyle {
    std::string id;
    // Folder of the design's pictures under Textures/WordGrid/, empty for plain colours.
    std::string artFolder;
    // Seen behind the board until a themed design dresses the scene.
    Engine::Color plainBackground{0.16f, 0.42f, 0.62f, 1.0f};
    Engine::Color board{0.05f, 0.24f, 0.40f, 0.85f};
    Engine::Color tile{0.12f, 0.44f, 0.70f, 1.0f};
    Engine::Color shield{0.04f, 0.30f, 0.38f, 1.0f};
    // The cells under a finger: light, so a drag never looks like a find.
    Engine::Color selected{1.0f, 0.97f, 0.86f, 0.92f};
    Engine::Color readyForSelection{1.0f, 1.0f, 1.0f, 0.45f};
    Engine::Color particle{0.85f, 0.95f, 1.0f, 0.8f};
    // Found words' bands: bright and friendly, never red or coral, which mean "wrong".
    std::vector<Engine::Color> foundColours{
        Engine::Color::FromBytes(0xFF, 0xC8, 0x3D), Engine::Color::FromBytes(0x8B, 0xD3, 0x46),
        Engine::Color::FromBytes(0x5E, 0xC8, 0xF2), Engine::Color::FromBytes(0xC3, 0x9B, 0xF7)};
    bool wordsInCapitals = false;
    bool wordPictures = false;
};

// The design of each word grid design id, and the plain one the scene carries as its fallback.
DesignStyle StyleFor(const std::string& designId);
DesignStyle FallbackStyle();

// Fills `root` with a design: both grid layouts, the shield with its particles and sound, and
// the WordGridGraphicTheme that names them.
void BuildDesign(Engine::GameObject& root, const DesignStyle& style);

// "Designs/WordGrid_<Theme>" for the four themes.
void RegisterDesigns(Engine::PrefabRegistry& prefabs);

}
