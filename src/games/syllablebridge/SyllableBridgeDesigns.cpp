/*
 * Builds the game's designs in code: the tile prefab, the bridge decoration, the frame and the
 * list of syllable symbols. A design with a look loads art from the theme's folder, and Picture
 * falls back to a plain colour where a sprite is missing; a design without a look gets only tiles
 * and symbols. The prefabs hold builder functions that run when the controller instantiates them,
 * so they carry their own copy of the look. The controller reads the finished
 * SyllableBridgeDesign, and the length of its symbol list decides which words can be asked.
 */
#include "games/syllablebridge/SyllableBridgeDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/ItemSource.h"
#include "games/shared/Stretch.h"
#include "games/syllablebridge/BridgeCrossing.h"
#include "games/syllablebridge/SyllableBridgeDesign.h"
#include "games/syllablebridge/SyllableBridgeDragObject.h"
#include "util/particles/CustomParticleController.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <memory>
#include <optional>
#include <string>

namespace Quillet::Games::SyllableBridge {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr int FALLBACK_SYMBOLS = 5;
constexpr Vec2 TILE_SIZE{220.0f, 220.0f};
constexpr Vec2 SYMBOL_SIZE{180.0f, 108.0f};
// Slightly less than half the card's 220 units, so the round collider ends 6 units inside the
// card's edges.
constexpr float TILE_RADIUS = 104.0f;
// Tiles slow down after a bump instead of sliding off.
constexpr float TILE_DRAG = 4.0f;
constexpr Vec2 BRIDGE_POSITION{0.0f, 0.0f};
constexpr Vec2 BRIDGE_SIZE{1600.0f, 420.0f};
constexpr Vec2 CHARACTER_SIZE{190.0f, 190.0f};

// Grades 1 and 2 count up to four syllables, later grades up to five.
constexpr int LAST_FOUR_SYLLABLE_GRADE = 2;

using Look = std::optional<Shared::ThemedDesign>;

// Gives no sprite without a look, which makes Picture use its plain colour.
Engine::SpritePtr Art(const Look& look, const std::string& name) {
    if (!look) return nullptr;
    return Engine::Assets::Main().LoadSprite("Textures/SyllableBridge/" + look->folder + "/" + name);
}


// The plain colour applies only when there is no sprite; a sprite keeps the image's own colour.
// Raycasts are off unless asked for, so inner pictures don't take the finger from the card.
Engine::Image* Picture(GameObject& object, Engine::SpritePtr sprite, Engine::Color plain, bool raycast = false) {
    auto* image = object.AddComponent<Engine::Image>();
    image->SetRaycastTarget(raycast);
    if (sprite)
        image->SetSprite(std::move(sprite));
    else
        image->SetColor(plain);
    return image;
}

Engine::PrefabPtr BubbleTemplate(const Look& look) {
    // The look is captured by value because the builder can run long after the caller's reference
    // has ended.
    return std::make_shared<Engine::Prefab>("Bubble", [look](GameObject& root) {
        root.transform().SetSizeDelta({52.0f, 52.0f});
        Picture(root, Art(look, "Bubble"), Engine::Color(1.0f, 1.0f, 1.0f, 0.7f));
        root.AddComponent<Brambly::Systems::Particles::CustomParticleController>();
    });
}

// A short burst of bubbles (leaves, sparks) rising from a right tile.
Brambly::Systems::Particles::CustomParticleEmitterController* Bubbles(GameObject& tile, const Look& look) {
    GameObject* object = Shared::PlacedObject("Bubbles", tile, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* emitter = object->AddComponent<Brambly::Systems::Particles::CustomParticleEmitterController>();
    emitter->particleTemplate = BubbleTemplate(look);
    // At 40 a second for 0.8 seconds, a burst makes about 32 bubbles.
    emitter->emitterLifeTime = 0.8f;
    emitter->particlesPerSecond = 40;
    emitter->particlesLifeTime = 1.6f;
    emitter->emitStartPosX = {-90.0f, 90.0f};
    emitter->emitStartPosY = {-60.0f, 60.0f};
    emitter->emitStartRotation = {0.0f, 360.0f};
    emitter->emitStartScale = {0.5f, 1.2f};
    // Bubbles start invisible and fade in over 0.2 seconds, so they don't pop into view on the
    // card.
    emitter->emitStartAlpha = {0.0f, 0.0f};
    emitter->forceRangeX = {-1.0f, 1.0f};
    emitter->forceRangeY = {3.0f, 6.5f};
    emitter->forceRotation = {-2.0f, 2.0f};
    emitter->fadeInTime = 0.2f;
    emitter->fadeInTo = 1.0f;
    emitter->fadeOutTime = 0.7f;
    return emitter;
}

// Everything the tile component refers to is built first and wired in at the end. The symbol and
// the count are left blank here; SetValues fills them for each tile.
Engine::PrefabPtr TileTemplate(const Look& look) {
    return std::make_shared<Engine::Prefab>("Tile", [look](GameObject& root) {
        root.transform().SetSizeDelta(TILE_SIZE);
        // The whole card takes the finger, its rim included.
        Picture(root, Art(look, "Tile"), Engine::Color::FromBytes(0xFF, 0xF6, 0xE0), true);
        auto* group = root.AddComponent<Engine::CanvasGroup>();
        GameObject* symbol = Shared::PlacedObject("Symbol", root, {0.0f, 0.0f}, SYMBOL_SIZE);
        // Has no sprite yet; white leaves the symbol's colours unchanged once SetValues supplies
        // it.
        Engine::Image* symbolImage = Picture(*symbol, nullptr, Engine::Color::WHITE);
        symbolImage->SetPreserveAspect(true);
        // The count itself, shown only where a design has no symbol for it.
        GameObject* count = Shared::PlacedObject("Count", root, {0.0f, 0.0f}, TILE_SIZE);
        auto* label = count->AddComponent<Engine::Text>();
        label->SetFontSize(110);
        label->SetBold(true);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        // The last value is the alpha, zero to start with. SetValues raises it to 1 only when the
        // tile gets no symbol.
        label->SetColor(Engine::Color::FromBytes(0x3D, 0x2C, 0x4F, 0));
        label->SetRaycastTarget(false);

        root.AddComponent<Engine::CircleCollider2D>()->SetRadius(TILE_RADIUS);
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        // No gravity and no rotation: a tile stays where it appears and remains upright when
        // another one bumps into it.
        body->SetGravityScale(0.0f);
        body->SetDrag(TILE_DRAG);
        body->SetFreezeRotation(true);
        auto* emitter = Bubbles(root, look);
        Engine::AudioSource* pickUp = Shared::AddItemSource(root, "pop", false);

        auto* tile = root.AddComponent<SyllableBridgeDragObject>();
        // Fetches the card image that Picture added to the root above, so that call has to come
        // first.
        tile->_image = root.GetComponent<Engine::Image>();
        tile->_symbol = symbolImage;
        tile->_text = label;
        tile->_canvasGroup = group;
        tile->_particles = emitter;
        tile->_pickUpSound = pickUp;
    });
}

// The bridge with the theme's character on its left bank.
Engine::PrefabPtr DecorationTemplate(const Look& look) {
    return std::make_shared<Engine::Prefab>("Bridge", [look](GameObject& root) {
        root.transform().SetAnchoredPosition(BRIDGE_POSITION);
        root.transform().SetSizeDelta(BRIDGE_SIZE);
        // Clear means that missing art shows nothing instead of a coloured block over the
        // background.
        Picture(root, Art(look, "Bridge"), Engine::Color::CLEAR);
        GameObject* character = Shared::PlacedObject("Character", root, {0.0f, 0.0f}, CHARACTER_SIZE);
        Picture(*character, Art(look, "Character"), Engine::Color::CLEAR);
        auto* crossing = root.AddComponent<BridgeCrossing>();
        // Points at the character made in this same run, so each bridge instance moves its own.
        crossing->character = &character->transform();
        // The bridge is 1600 wide, 800 to each side of its middle, so 600 leaves 200 units to the
        // edge.
        crossing->bankX = 600.0f;
        crossing->bankY = 96.0f;
        crossing->sag = 70.0f;
    });
}

}

void BuildDesign(GameObject& root, const std::optional<Shared::ThemedDesign>& look) {
    auto* design = root.AddComponent<SyllableBridgeDesign>();
    design->isFallback = !look;
    design->tileTemplate = TileTemplate(look);
    // The number of symbols also limits the words: with a grade 2 look, a word of five syllables
    // or with a wrong tile of 5 is left out, while grade 3 can ask it.
    const int symbols = !look ? FALLBACK_SYMBOLS : look->Grade() <= LAST_FOUR_SYLLABLE_GRADE ? 4 : 5;
    // A symbol that fails to load still takes its entry, which keeps entry k - 1 matched to k;
    // such a tile shows its digit. The symbols lie outside the theme folders, so all designs share
    // them.
    for (int k = 1; k <= symbols; ++k)
        design->syllableSprites.push_back(
            Engine::Assets::Main().LoadSprite("Textures/SyllableBridge/Syllables_" + std::to_string(k)));
    // The fallback keeps no frame and no decoration, and SetTheme checks for both before using
    // them.
    if (!look) return;
    design->theme = look->theme;
    design->targetFrame = Art(look, "Frame");
    design->decorationTemplate = DecorationTemplate(look);
}

// Registers the themed designs only. The fallback is built straight into the scene, so it needs no
// prefab.
void RegisterDesigns(Engine::PrefabRegistry& prefabs) {
    Shared::RegisterThemedDesigns(
        prefabs, DESIGN_GAME, [](GameObject& root, const Shared::ThemedDesign& design) { BuildDesign(root, design); },
        DESIGN_THEMES);
}

}
