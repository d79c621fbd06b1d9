#pragma once

#include <string_view>

namespace Engine {
class Scene;
class SceneManager;
}

namespace Quillet::App {

inline constexpr std::string_view GALLERY_SCENE = "Gallery";

// The widget gallery shown until the game's own scenes exist: buttons, a toggle, a name field,
// texts with umlauts and rich text, and pictures, on the underwater menu background.
void BuildGallery(Engine::Scene& scene);
void RegisterGallery(Engine::SceneManager& scenes);

}
