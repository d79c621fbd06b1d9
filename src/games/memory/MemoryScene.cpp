/*
 * Assembles the memory scene's object tree and describes the game to the registry. BuildScene
 * wires the controller to its scenery, designs, card layer and content text, and Entry hands
 * BuildScene on as a function to be run when the scene is built.
 */
#include "games/memory/MemoryScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "games/memory/MemoryAutoPlayer.h"
#include "games/memory/MemoryController.h"
#include "games/memory/MemoryDesigns.h"
#include "games/shared/AutoPlayer.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"

namespace Quillet::Games::Memory {

namespace {

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Shared::StretchedObject("MemoryController", scene);
    Shared::ThemeScenery& scenery = Shared::AddThemeScenery(*root, Engine::Color::FromBytes(0x2A, 0x6F, 0x9E));
    Engine::GameObject* designs = Shared::StretchedObject("Designs", *root);
    Engine::GameObject* fallback = Engine::GameObject::Create("Design_Fallback", *designs);
    // Built into the scene itself, so a plain design is there even when no themed one is.
    BuildDesign(*fallback, std::nullopt);
    Engine::GameObject* cards = Shared::StretchedObject("Cards", *root);
    // Below the run's clock and points.
    cards->transform().SetAnchoredPosition({0.0f, -40.0f});

    auto* controller = root->AddComponent<MemoryController>();
    controller->designsRoot = &designs->transform();
    controller->_scenery = &scenery;
    controller->_layoutGroupRoot = &cards->transform();
    // Content that cannot be loaded gives an empty text; with no sets found in it, BuildCards
    // deals nothing.
    controller->_gameConfig = Engine::Assets::Main().LoadText(MEMORY_DATA_PATH).value_or("");
}

}

GameEntry Entry() {
    // RegisterScenes uses this id as the scene's name as well as the registry's key.
    return {.id = SCENE_NAME,
            .buildScene = BuildScene,
            .registerDesigns = RegisterDesigns,
            .addAutoPlayer = Shared::AddAutoPlayer<MemoryAutoPlayer>,
            .contentFile = MEMORY_DATA_PATH,
            .recordsTutorial = true};
}

}
