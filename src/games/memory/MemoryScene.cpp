#include "games/memory/MemoryScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "games/memory/MemoryController.h"
#include "games/memory/MemoryDesigns.h"
#include "games/shared/CoverBackground.h"
#include "games/shared/Stretch.h"

namespace Quillet::Games::Memory {

namespace {

using Shared::Stretch;

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Engine::GameObject::Create("MemoryController", scene);
    Stretch(root->transform());
    Engine::Image* picture = Shared::CreateCoverBackground(*root, Engine::Color::FromBytes(0x2A, 0x6F, 0x9E));
    Engine::GameObject* designs = Engine::GameObject::Create("Designs", *root);
    Stretch(designs->transform());
    Engine::GameObject* fallback = Engine::GameObject::Create("Design_Fallback", *designs);
    BuildDesign(*fallback, "");
    Engine::GameObject* cards = Engine::GameObject::Create("Cards", *root);
    Stretch(cards->transform());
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
