/*
 * Builds the scene the controller plays in: the target with picture and voice, the plate for the
 * clapped syllables, the tile layers and the spawn places. Each builder creates its objects and
 * then stores references to them in the controller, which finds its parts through these fields.
 * The themed designs are registered separately through Entry, while the fallback design is placed
 * in the scene itself.
 */
#include "games/syllablebridge/SyllableBridgeScene.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/AutoPlayer.h"
#include "games/shared/DropTarget.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemeScenery.h"
#include "games/syllablebridge/SyllableBridgeAutoPlayer.h"
#include "games/syllablebridge/SyllableBridgeContent.h"
#include "games/syllablebridge/SyllableBridgeController.h"
#include "games/syllablebridge/SyllableBridgeDesigns.h"
#include "games/syllablebridge/SyllableClaps.h"
#include "games/syllablebridge/WordReplay.h"

namespace Quillet::Games::SyllableBridge {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// Canvas units (1920 x 1080, origin in the middle): the sign with the word's picture over the bridge, the
// clapped syllables under the deck, the tiles in a row at the bottom.
constexpr Vec2 TARGET_POSITION{0.0f, 212.0f};
// Leaves a border of 40 units around the 260-unit picture.
constexpr Vec2 FRAME_SIZE{340.0f, 340.0f};
constexpr float PICTURE_SIZE = 260.0f;
// A tile counts as dropped on the sign when its centre is anywhere over it, or a little beside it.
constexpr float TARGET_RADIUS = 230.0f;
// The plate reaches from -106 down to -218, and the 220-unit tiles around SPAWN_Y begin at -225. A
// taller plate or a higher row would make them overlap.
constexpr Vec2 CLAPS_POSITION{0.0f, -162.0f};
constexpr Vec2 CLAPS_SIZE{720.0f, 112.0f};
constexpr float SPAWN_Y = -335.0f;
// Five places, so a data set asking for more tiles is cut to five with a warning. Neighbours are
// 340 apart, which leaves 120 units between two cards.
constexpr float SPAWN_XS[] = {-680.0f, -340.0f, 0.0f, 340.0f, 680.0f};
const Engine::Color PLAIN_BACKGROUND = Engine::Color::FromBytes(0x3A, 0x8F, 0xC4);


void BuildTarget(GameObject& root, SyllableBridgeController& controller) {
    GameObject* object = Shared::PlacedObject("DropTarget", root, TARGET_POSITION, FRAME_SIZE);
    GameObject* frame = Shared::StretchedObject("Frame", *object);
    auto* frameImage = frame->AddComponent<Engine::Image>();
    frameImage->SetColor(Engine::Color::FromBytes(0xFF, 0xFA, 0xF0));
    GameObject* picture = Shared::PlacedObject("Picture", *object, {0.0f, 0.0f}, {PICTURE_SIZE, PICTURE_SIZE});
    auto* pictureImage = picture->AddComponent<Engine::Image>();
    pictureImage->SetRaycastTarget(false);
    pictureImage->SetPreserveAspect(true);

    auto* collider = object->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(TARGET_RADIUS);
    // As a trigger the target notices tiles without pushing them away.
    collider->SetTrigger(true);
    GameObject* voice = GameObject::Create("Voice", *object);
    auto* source = voice->AddComponent<Engine::AudioSource>();
    // SpeakWord stops this category before it plays the word. The controller finds the source as a
    // child of the target, and the replay component uses the same one.
    source->category = "Speech";
    object->AddComponent<WordReplay>()->voice = source;

    auto* target = object->AddComponent<Shared::DropTarget>();
    // Uses the same constant as the picture's size, so the two change together.
    target->_refWidth = PICTURE_SIZE;
    target->_image = pictureImage;
    target->_collider = collider;
    controller._dropTarget = target;
    controller._targetFrame = frameImage;
}

void BuildClaps(GameObject& root, SyllableBridgeController& controller) {
    GameObject* object = Shared::PlacedObject("Syllables", root, CLAPS_POSITION, CLAPS_SIZE);
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    // The plate lies close to the tiles, so it must not catch a finger meant for them.
    group->SetBlocksRaycasts(false);
    auto* plate = object->AddComponent<Engine::Image>();
    plate->SetRaycastTarget(false);
    if (Engine::SpritePtr sprite = Engine::Assets::Main().LoadSprite("Textures/SyllableBridge/Plate")) {
        plate->SetSprite(std::move(sprite));
        plate->SetType(Engine::Image::Type::Sliced);
        // Ties the sliced border to the plate's height: 160 / 112 is about 1.43, and a taller
        // plate gets a smaller multiplier and so a thicker border.
        plate->SetPixelsPerUnitMultiplier(160.0f / CLAPS_SIZE.y);
    }
    // Set in both cases: it tints the sprite when there is one and is the whole plate when there
    // isn't.
    plate->SetColor(Engine::Color::FromBytes(0xFF, 0xF6, 0xE0, 0xF0));
    GameObject* text = Shared::StretchedObject("Text", *object);
    auto* label = text->AddComponent<Engine::Text>();
    label->SetFontSize(80);
    label->SetBold(true);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    auto* claps = object->AddComponent<SyllableClaps>();
    claps->label = label;
    claps->group = group;
    controller._claps = claps;
}

void BuildScene(Engine::Scene& scene) {
    GameObject* root = Shared::StretchedObject("SyllableBridgeController", scene);
    auto* controller = root->AddComponent<SyllableBridgeController>();
    // Unreadable content doesn't stop the scene from being built; LoadDataSet handles text without
    // a usable set.
    controller->_content = Engine::Assets::Main().LoadText(DATA_FILE).value_or("");
    controller->_scenery = &Shared::AddThemeScenery(*root, PLAIN_BACKGROUND);

    GameObject* designs = Shared::StretchedObject("LevelDesignHolder", *root);
    GameObject* fallback = Shared::StretchedObject("Design_Fallback", *designs);
    BuildDesign(*fallback, std::nullopt);
    controller->designsRoot = &designs->transform();

    BuildTarget(*root, *controller);
    BuildClaps(*root, *controller);
    GameObject* defaultLayer = Shared::StretchedObject("DefaultLayer", *root);
    // The places are bare markers inside the default layer, because MakeTile copies their local
    // positions to tiles in that layer.
    for (float x : SPAWN_XS)
        controller->_spawnPoints.emplace_back(
            &Shared::PlacedObject("SpawnPoint", *defaultLayer, {x, SPAWN_Y}, {10.0f, 10.0f})->transform());
    controller->_defaultLayer = &defaultLayer->transform();
    // No task starts without the default, snap and drag layers. The particle layer is optional,
    // and MakeTile skips it when it is absent.
    controller->_snapLayer = &Shared::StretchedObject("SnapLayer", *root)->transform();
    controller->_particleLayer = &Shared::StretchedObject("ParticleLayer", *root)->transform();
    controller->_dragLayer = &Shared::StretchedObject("DragLayer", *root)->transform();
}

}

// Names the same content file that BuildScene loads, so both follow DATA_FILE.
GameEntry Entry() {
    return {.id = SCENE_NAME,
            .buildScene = BuildScene,
            .registerDesigns = RegisterDesigns,
            .addAutoPlayer = Shared::AddAutoPlayer<SyllableBridgeAutoPlayer>,
            .contentFile = DATA_FILE,
            .recordsTutorial = true};
}

}
