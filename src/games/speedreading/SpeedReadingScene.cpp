/*
 * Builds the object tree of the speed-reading scene in code and hands its parts to the controller.
 * BuildScene lays out scenery, designs, answers, board and speaker under one root, then adds the
 * controller and fills in its references, settings text and fallback places. Nothing is played
 * here: the board starts hidden, and the answer area stays empty until the controller adds places
 * to it. Entry bundles the builder with the design registration and the auto player for the game
 * registry.
 */
#include "games/speedreading/SpeedReadingScene.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/AutoPlayer.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"
#include "games/speedreading/SpeedReadingAutoPlayer.h"
#include "games/speedreading/SpeedReadingDesigns.h"
#include "games/speedreading/SpeedReadngController.h"

namespace Quillet::Games::SpeedReading {

namespace {

// The board the target flashes on, high in the middle; the answers below it.
constexpr Engine::Vec2 BOARD_AT{0.0f, 230.0f};
constexpr Engine::Vec2 BOARD_SIZE{520.0f, 220.0f};
constexpr Engine::Vec2 SPEAKER_AT{-420.0f, 230.0f};
// Also the spot ink blots come from, as the controller reads the anchor's position when a design
// has a foreground decoration; moving the pot moves their start with it.
constexpr Engine::Vec2 INK_POT_AT{760.0f, 250.0f};

// Key 1 holds three places in a row, key 2 five in a zigzag. Neighbours in the zigzag are 360
// apart, exactly an answer's full width; the controller's scale of 0.85 brings that width down to
// 306 and leaves a gap of 54.
ObjectPositions FallbackPositions() {
    return {"Fallback",
            {{1, {{-560.0f, -150.0f}, {0.0f, -150.0f}, {560.0f, -150.0f}}},
             {2, {{-720.0f, -90.0f}, {-360.0f, -250.0f}, {0.0f, -90.0f}, {360.0f, -250.0f}, {720.0f, -90.0f}}}}};
}

void BuildScene(Engine::Scene& scene) {
    Engine::GameObject* root = Shared::StretchedObject("SpeedReadingController", scene);
    Shared::ThemeScenery& scenery = Shared::AddThemeScenery(*root, Engine::Color::FromBytes(0x2A, 0x6F, 0x9E));
    Engine::GameObject* designs = Shared::StretchedObject("Designs", *root);
    // No theme is passed, so this child always carries the plain design marked as fallback, under
    // the same root the controller gets as its designs root.
    BuildDesign(*Engine::GameObject::Create("Design_Fallback", *designs), std::nullopt);
    Engine::GameObject* foreground = Shared::PlacedObject("Foreground", *root, INK_POT_AT, {220.0f, 260.0f});
    Engine::GameObject* objects = Shared::StretchedObject("Answers", *root);

    Engine::GameObject* board = Shared::PlacedObject("Preview", *root, BOARD_AT, BOARD_SIZE);
    board->AddComponent<Engine::Image>()->SetSprite(Engine::Assets::Main().LoadSprite("Textures/SpeedReading/Board"));
    Engine::GameObject* word = Shared::PlacedObject("Word", *board, {0.0f, 4.0f}, {470.0f, 170.0f});
    auto* text = word->AddComponent<Engine::Text>();
    text->SetFontSize(96);
    text->SetBold(true);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color::FromBytes(0x2B, 0x21, 0x40));
    text->SetRaycastTarget(false);
    // A picture task flashes its picture in place of the word.
    Engine::GameObject* pictureHolder = Shared::PlacedObject("Picture", *board, {0.0f, 4.0f}, {190.0f, 190.0f});
    auto* picture = pictureHolder->AddComponent<Engine::Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    // ShowBoard switches this on only for a flash that has a picture, so a word never shares the
    // board with an old one.
    pictureHolder->SetActive(false);
    // Hidden until ShowBoard activates it; the references handed to the controller below still
    // point at the inactive objects.
    board->SetActive(false);

    // On a light plate, so it shows on the dark backgrounds too.
    Engine::GameObject* speaker = Shared::PlacedObject("Speaker", *root, SPEAKER_AT, {150.0f, 150.0f});
    auto* plate = speaker->AddComponent<Engine::Image>();
    plate->SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Button_Small_Unselected"));
    plate->SetType(Engine::Image::Type::Sliced);
    auto* button = speaker->AddComponent<Engine::Button>();
    button->SetTargetGraphic(plate);
    auto* icon = Shared::PlacedObject("Icon", *speaker, {0.0f, 0.0f}, {100.0f, 100.0f})->AddComponent<Engine::Image>();
    icon->SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Icon_Speaker"));
    // The icon covers the middle of the plate and would otherwise take the taps meant for the
    // button.
    icon->SetRaycastTarget(false);

    // Added last, so every object it refers to already exists when its fields are set.
    auto* controller = root->AddComponent<SpeedReadngController>();
    controller->designsRoot = &designs->transform();
    controller->_scenery = &scenery;
    controller->_objectsRoot = &objects->transform();
    controller->_foregroundAnchor = &foreground->transform();
    controller->_previewAnchor = &board->transform();
    controller->_boardText = text;
    controller->_boardPicture = picture;
    controller->_speakerButton = button;
    controller->_fallbackPositions = FallbackPositions();
    controller->_gameConfig = Engine::Assets::Main().LoadText(CONTENT_PATH).value_or("");
    controller->_positionsConfig = Engine::Assets::Main().LoadText(POSITIONS_PATH).value_or("");
}

}

GameEntry Entry() {
    // Designated initialisers must stay in the order in which GameEntry declares its members. The
    // content path is the same constant BuildScene loads the controller's settings from, so the
    // two cannot drift apart.
    return {.id = SCENE_NAME,
            .buildScene = BuildScene,
            .registerDesigns = RegisterDesigns,
            .addAutoPlayer = Shared::AddAutoPlayer<SpeedReadingAutoPlayer>,
            .contentFile = CONTENT_PATH,
            .recordsTutorial = true};
}

}
