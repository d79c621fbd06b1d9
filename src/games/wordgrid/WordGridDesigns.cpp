#include "games/wordgrid/WordGridDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/wordgrid/ShieldController.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGraphicTheme.h"
#include "navigation/PanelSlideIn.h"
#include "util/particles/CustomParticleController.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <memory>

namespace Quillet::Games::WordGrid {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

// Screen layout in canvas units (1920 x 1080, origin in the middle): the grid on the left of the light in
// the middle of the background, the shield with the words on the right.
constexpr Vec2 GRID_CENTRE{-300.0f, -30.0f};
constexpr float GRID_PANEL_SIZE = 820.0f;
constexpr float GRID_AREA_SIZE = 720.0f;
// Grids leave downwards and come back from there, fast enough not to keep a child waiting.
constexpr float GRID_HIDE_Y = -1150.0f;
constexpr float GRID_SLIDE_TIME = 0.6f;
constexpr Vec2 SHIELD_SIZE{600.0f, 760.0f};
constexpr float SHIELD_X = 590.0f;
constexpr float SHIELD_SHOW_Y = -30.0f;
constexpr float SHIELD_HIDE_Y = 1000.0f;
constexpr float TILE_FILL = 0.92f;

struct ThemeLook {
    const char* id;
    const char* folder;
    Engine::Color selected;
    Engine::Color particle;
};

const ThemeLook THEMES[] = {
    {"WordGrid_Underwater", "Underwater", Engine::Color::FromBytes(0xFF, 0x8C, 0x1A), Engine::Color(1, 1, 1, 0.9f)},
    {"WordGrid_Jungle", "Jungle", Engine::Color::FromBytes(0xF2, 0x5C, 0x54), Engine::Color(1, 1, 1, 1)},
    {"WordGrid_Fantasy", "Fantasy", Engine::Color::FromBytes(0xF1, 0x4E, 0xA8), Engine::Color(1, 1, 1, 1)},
    {"WordGrid_Space", "Space", Engine::Color::FromBytes(0x10, 0xB5, 0x9A), Engine::Color(1, 1, 1, 1)},
};

std::string Art(const DesignStyle& style, const std::string& name)
{
    return "Textures/WordGrid/" + style.artFolder + "/" + name;
}

Engine::SpritePtr Sprite(const DesignStyle& style, const std::string& name)
{
    if (style.artFolder.empty()) return nullptr;
    return Engine::Assets::Main().LoadSprite(Art(style, name));
}

void Stretch(RectTransform& t)
{
    t.SetAnchorMin({0.0f, 0.0f});
    t.SetAnchorMax({1.0f, 1.0f});
    t.SetSizeDelta({0.0f, 0.0f});
}

GameObject* Child(GameObject& parent, const char* name, Vec2 position, Vec2 size)
{
    GameObject* child = GameObject::Create(name, parent);
    child->transform().SetAnchoredPosition(position);
    child->transform().SetSizeDelta(size);
    return child;
}

// A picture, or (without art) its plain colour; the art carries its own colours, so it is not tinted.
Engine::Image* Picture(GameObject& object, const DesignStyle& style, const std::string& name, Engine::Color plain,
                       bool sliced = false)
{
    auto* image = object.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    Engine::SpritePtr sprite = Sprite(style, name);
    if (sprite) {
        image->SetSprite(std::move(sprite));
        if (sliced) image->SetType(Engine::Image::Type::Sliced);
    } else {
        image->SetColor(plain);
    }
    return image;
}

Engine::Text* Label(GameObject& object, const std::string& text, int size)
{
    auto* label = object.AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Engine::PrefabPtr CellTemplate(const DesignStyle& style)
{
    return std::make_shared<Engine::Prefab>("Cell", [style](GameObject& root) {
        auto* highlight = root.AddComponent<Engine::Image>();
        highlight->SetRaycastTarget(false);
        highlight->SetSprite(Engine::Assets::Main().LoadSprite("Textures/WordGrid/Highlight"));
        highlight->SetColor(Engine::Color::WHITE.WithAlpha(0.0f));
        GameObject* letter = GameObject::Create("Letter", root);
        Engine::Text* text = Label(*letter, "", 80);
        text->SetBold(true);
        auto* cell = root.AddComponent<WordGridCell>();
        cell->selectedColor = style.selected;
        cell->readyForSelectionColor = style.readyForSelection;
        cell->image = highlight;
        cell->uiText = text;
    });
}

Engine::PrefabPtr ParticleTemplate(const DesignStyle& style)
{
    return std::make_shared<Engine::Prefab>("Particle", [style](GameObject& root) {
        root.transform().SetSizeDelta({56.0f, 56.0f});
        Engine::Image* image = Picture(root, style, "Particle", style.particle);
        if (image->sprite()) image->SetColor(style.particle);
        root.AddComponent<Brambly::Systems::Particles::CustomParticleController>();
    });
}

// One grid layout: a holder with a sliding panel, the board picture, a tile under every cell and the grid
// area the board of cells is laid out on.
void BuildLayout(GameObject& designRoot, const DesignStyle& style, int size, WordGridGraphicTheme& theme)
{
    const std::string name = size == 6 ? "Grid_6x6" : "Grid_5x5";
    GameObject* holder = Child(designRoot, name.c_str(), GRID_CENTRE, {GRID_PANEL_SIZE, GRID_PANEL_SIZE});
    GameObject* panelObject = Child(*holder, "GridPanel", {0.0f, 0.0f}, {GRID_PANEL_SIZE, GRID_PANEL_SIZE});
    panelObject->AddComponent<Engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<Brambly::Library::Navigation::PanelSlideIn>();
    panel->showPosition = {0.0f, 0.0f};
    panel->hidePosition = {0.0f, GRID_HIDE_Y};
    panel->deactivateOnHideComplete = false;
    panel->SetOverrideTweenTime(true);
    panel->SetTweenTimeOverride(GRID_SLIDE_TIME);

    GameObject* backdrop = GameObject::Create("Backdrop", *panelObject);
    Stretch(backdrop->transform());
    Picture(*backdrop, style, "Board", style.board, true);

    const float cell = GRID_AREA_SIZE / static_cast<float>(size);
    GameObject* slots = Child(*panelObject, "Tiles", {0.0f, 0.0f}, {GRID_AREA_SIZE, GRID_AREA_SIZE});
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const Vec2 at{cell * c + (cell - cell * size) * 0.5f, (cell * size - cell) * 0.5f - cell * r};
            GameObject* tile = Child(*slots, "Tile", at, {cell * TILE_FILL, cell * TILE_FILL});
            Picture(*tile, style, "Tile", style.tile);
        }
    }
    GameObject* area = Child(*panelObject, "GridArea", {0.0f, 0.0f}, {GRID_AREA_SIZE, GRID_AREA_SIZE});

    if (size == 6) {
        theme._gridHolder_6x6 = &holder->transform();
        theme._gridPanel_6x6 = panel;
        theme._gridRT6x6 = &area->transform();
    } else {
        theme._gridHolder_5x5 = &holder->transform();
        theme.gridPanel_5x5 = panel;
        theme._gridRT5x5 = &area->transform();
    }
}

void BuildShield(GameObject& designRoot, const DesignStyle& style, WordGridGraphicTheme& theme)
{
    // Particles rise behind the shield, so they never cover the words.
    GameObject* particleLayer = GameObject::Create("ParticleLayer", designRoot);
    Stretch(particleLayer->transform());
    GameObject* shieldObject = Child(designRoot, "Shield", {SHIELD_X, SHIELD_SHOW_Y}, SHIELD_SIZE);
    GameObject* plate = GameObject::Create("Plate", *shieldObject);
    Stretch(plate->transform());
    Picture(*plate, style, "Shield", style.shield);

    GameObject* title = Child(*shieldObject, "Title", {0.0f, 250.0f}, {520.0f, 90.0f});
    Label(*title, "Finde die Wörter!", 52)->SetBold(true);
    GameObject* words = Child(*shieldObject, "WordsToFind", {0.0f, -60.0f}, {540.0f, 520.0f});
    Engine::Text* wordList = Label(*words, "?", 66);
    wordList->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);

    GameObject* emitterObject = Child(*shieldObject, "Particles", {0.0f, -SHIELD_SIZE.y * 0.45f}, {10.0f, 10.0f});
    auto* emitter = emitterObject->AddComponent<Brambly::Systems::Particles::CustomParticleEmitterController>();
    // A short, lively burst while the shield moves: rising, wobbling, fading out before the top.
    emitter->particleTemplate = ParticleTemplate(style);
    emitter->particlesHolder = &particleLayer->transform();
    emitter->emitterLifeTime = 1.2f;
    emitter->particlesPerSecond = 30;
    emitter->particlesLifeTime = 2.4f;
    emitter->emitStartPosX = {-SHIELD_SIZE.x * 0.45f, SHIELD_SIZE.x * 0.45f};
    emitter->emitStartPosY = {-30.0f, 60.0f};
    emitter->emitStartRotation = {0.0f, 360.0f};
    emitter->emitStartScale = {0.45f, 1.1f};
    emitter->emitStartAlpha = {0.0f, 0.0f};
    emitter->forceRangeX = {-0.8f, 0.8f};
    emitter->forceRangeY = {2.5f, 5.5f};
    emitter->forceRotation = {-2.0f, 2.0f};
    emitter->fadeInTime = 0.25f;
    emitter->fadeInTo = 0.95f;
    emitter->fadeOutTime = 0.9f;
    emitter->fadeOutTo = 0.0f;

    auto* bubbles = shieldObject->AddComponent<Engine::AudioSource>();
    bubbles->clip = "Audio/Effects/bubbles";
    bubbles->category = "Effects";

    auto* shield = shieldObject->AddComponent<ShieldController>();
    shield->_showPosY = SHIELD_SHOW_Y;
    shield->_hidePosY = SHIELD_HIDE_Y;
    shield->audioBubbles = bubbles;
    shield->particleEmitter = emitter;
    theme._shieldController = shield;
    theme._textfieldWordToFind = wordList;
}

}

DesignStyle StyleFor(const std::string& designId)
{
    for (const ThemeLook& t : THEMES) {
        if (designId != t.id) continue;
        DesignStyle style;
        style.id = t.id;
        style.artFolder = t.folder;
        style.background = std::string("Textures/Backgrounds/Game_") + t.folder;
        style.selected = t.selected;
        style.particle = t.particle;
        return style;
    }
    return FallbackStyle();
}

DesignStyle FallbackStyle()
{
    DesignStyle style;
    style.id = "WordGrid_Fallback";
    return style;
}

void BuildDesign(GameObject& root, const DesignStyle& style)
{
    GameObject* background = GameObject::Create("Background", root);
    Stretch(background->transform());
    auto* picture = background->AddComponent<Engine::Image>();
    picture->SetRaycastTarget(false);
    if (Engine::SpritePtr sprite = style.background.empty() ? nullptr : Engine::Assets::Main().LoadSprite(style.background))
        picture->SetSprite(std::move(sprite));
    else picture->SetColor(style.plainBackground);

    auto* theme = root.AddComponent<WordGridGraphicTheme>();
    theme->cellTemplate = CellTemplate(style);
    BuildLayout(root, style, 5, *theme);
    BuildLayout(root, style, 6, *theme);
    BuildShield(root, style, *theme);
}

void RegisterDesigns(Engine::PrefabRegistry& prefabs)
{
    for (const ThemeLook& t : THEMES) {
        const std::string id = t.id;
        prefabs.Register(std::string("Designs/") + id, [id](GameObject& root) { BuildDesign(root, StyleFor(id)); });
    }
}

}
