#include "games/memory/MemoryScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CoverBackground.h"
#include "engine/ui/Image.h"
#include "games/memory/MemoryController.h"
#include "games/memory/MemoryDesigns.h"
#include "games/shared/Stretch.h"

namespace Quillet::Games::Memory {

namespace {

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Shared::StretchedObject("MemoryController", scene);
    Engine::Image* picture = Engine::CreateCoverBackground(*root, Engine::Color::FromBytes(0x2A, 0x6F, 0x9E));
    Engine::GameObject* designs = Shared::StretchedObject("Designs", *root);
    Engine::GameObject* fallback = Engine::GameObject::Create("Design_Fallback", *designs);
    BuildDesign(*fallback, "");
    Engine::GameObject* cards = Shared::StretchedObject("Cards", *root);
    // Below the run's clock and points.
    cards->transform().SetAnchoredPosition({0.0f, -40.0f});

    auto* controller = root->AddComponent<MemoryController>();
    controller->designsRoot = &designs->transform();
    controller->_background = picture;
    controller->_layoutGroupRoot = &cards->transform();
    controller->_gameConfig = Engine::Assets::Main().LoadText(MEMORY_DATA_PATH).value_or("");
}

}

void Register(Engine::SceneManager& scenes, Engine::Assets& assets) {
    RegisterDesigns(assets.Prefabs());
    scenes.RegisterScene(SCENE_NAME, BuildScene);
}

}
