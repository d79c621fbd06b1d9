/*
 * Assembles the word grid's scene in code and describes the game to the registry. BuildScene
 * creates the object tree, then adds the game and its controller to the root and links them by
 * hand. Entry hands over BuildScene as a function, so asking for the entry builds nothing yet.
 */
#include "games/wordgrid/WordGridScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "games/shared/AutoPlayer.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"
#include "games/wordgrid/WordGridAutoPlayer.h"
#include "games/wordgrid/WordGridDesigns.h"
#include "games/wordgrid/WordGridGame.h"
#include "games/wordgrid/WordGridGameController.h"

namespace Quillet::Games::WordGrid {

namespace {

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Shared::StretchedObject("WordGridGameController", scene);
    Shared::ThemeScenery& scenery = Shared::AddThemeScenery(*root, FallbackStyle().plainBackground);
    Engine::GameObject* holder = Shared::StretchedObject("LevelDesignHolder", *root);
    Engine::GameObject* fallback = Shared::StretchedObject("Design_Fallback", *holder);
    // The fallback design sits under the same holder the game receives below as its level design
    // holder.
    BuildDesign(*fallback, FallbackStyle());

    auto* game = root->AddComponent<WordGridGame>();
    game->_levelDesignHolder = &holder->transform();
    // When the level text cannot be loaded the game gets an empty configuration string, and scene
    // building carries on.
    game->_gameConfig = Engine::Assets::Main().LoadText(LEVEL_DATA_PATH).value_or("");
    auto* controller = root->AddComponent<WordGridGameController>();
    controller->_play = game;
    controller->_scenery = &scenery;
}

}

GameEntry Entry() {
    return {.id = SCENE_NAME,
            .buildScene = BuildScene,
            .registerDesigns = RegisterDesigns,
            .addAutoPlayer = Shared::AddAutoPlayer<WordGridAutoPlayer>,
            .contentFile = LEVEL_DATA_PATH,
            .recordsTutorial = true};
}

}
