/*
 * Builds the bookworm's scene and describes the game to the registry. The scene starts with a
 * plain fallback design under the holder, and the game gets that same holder as the place for its
 * themed design. Level data and hidden words are read here as text and parsed later by the game.
 */
#include "games/bookworm/BookwormScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "games/bookworm/BookWormGameController.h"
#include "games/bookworm/BookwormAutoPlayer.h"
#include "games/bookworm/BookwormDesigns.h"
#include "games/bookworm/BookwormGame.h"
#include "games/bookworm/WormText.h"
#include "games/shared/AutoPlayer.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"

namespace Quillet::Games::Bookworm {

namespace {

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Shared::StretchedObject("BookWormGameController", scene);
    Shared::ThemeScenery& scenery = Shared::AddThemeScenery(*root, FallbackStyle().plainBackground);
    Engine::GameObject* holder = Shared::StretchedObject("LevelDesignHolder", *root);
    Engine::GameObject* fallback = Shared::StretchedObject("Design_Fallback", *holder);
    BuildDesign(*fallback, FallbackStyle());

    auto* game = root->AddComponent<BookwormGame>();
    game->_levelDesignHolder = &holder->transform();
    // A missing file becomes empty text, which the game takes as a sign to skip parsing.
    game->_gameConfig = Engine::Assets::Main().LoadText(LEVEL_DATA_PATH).value_or("");
    game->_hiddenWords = Engine::Assets::Main().LoadText(HiddenWords::PATH).value_or("");
    auto* controller = root->AddComponent<BookWormGameController>();
    controller->_play = game;
    controller->_scenery = &scenery;
}

}

// Hands over functions only; no scene or design is built by this call.
GameEntry Entry() {
    return {.id = SCENE_NAME,
            .buildScene = BuildScene,
            .registerDesigns = RegisterDesigns,
            .addAutoPlayer = Shared::AddAutoPlayer<BookwormAutoPlayer>,
            .contentFile = LEVEL_DATA_PATH,
            .recordsTutorial = true};
}

}
