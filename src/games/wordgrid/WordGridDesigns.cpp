/*
 * Builds the word grid's screens in code, one prefab per themed design. RegisterDesigns has
 * StyleFor turn a design into colours, art folder and list options, and BuildDesign passes that
 * style to the builders for the two grid sizes, the shield and the celebration. Each builder
 * creates its objects and stores what the game needs in the WordGridGraphicTheme on the root, so
 * that component must exist first. The order in which siblings are created matters, because later
 * ones lie over earlier ones.
 */
#include "games/wordgrid/WordGridDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/shared/ItemSource.h"
#include "games/shared/Stretch.h"
#include "games/shared/ThemedDesigns.h"
#include "games/wordgrid/FoundWordBands.h"
#include "games/wordgrid/GridCelebration.h"
#include "games/wordgrid/ShieldController.h"
#include "games/wordgrid/ShieldWordList.h"
#include "games/wordgrid/WordGridCell.h"
#include "games/wordgrid/WordGridGraphicTheme.h"
#include "navigation/PanelSlideIn.h"
#include "util/particles/CustomParticleController.h"
#include "util/particles/CustomParticleEmitterController.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quillet::Games::WordGrid {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;
// Screen layout in canvas units (1920 x 1080, origin in the middle): the grid on the left of the light in
// the middle of the background, the shield with the words on the right.
constexpr Vec2 GRID_CENTRE{-300.0f, -30.0f};
// The panel is 100 units larger than the grid area, which leaves a 50 unit rim of the board
// picture on every side.
constexpr float GRID_PANEL_SIZE = 820.0f;
constexpr float GRID_AREA_SIZE = 720.0f;
// Grids leave downwards and come back from there, fast enough not to keep a child waiting.
// Out of sight on every screen up to 4:3, whose canvas is 1440 units tall.
constexpr float GRID_HIDE_Y = -1400.0f;
constexpr float GRID_SLIDE_TIME = 0.6f;
constexpr Vec2 SHIELD_SIZE{600.0f, 760.0f};
constexpr float SHIELD_X = 590.0f;
constexpr float SHIELD_SHOW_Y = -30.0f;
// At this height the shield's lower edge is at 1500 - 380 = 1120, well above the top of a 1440
// unit tall canvas at 720.
constexpr float SHIELD_HIDE_Y = 1500.0f;
// Share of a cell its tile covers; the rest is the gap between tiles. A 144 unit cell gets a tile
// of about 132.5 units, a 120 unit cell one of 110.4.
constexpr float TILE_FILL = 0.92f;

// The colours of one theme: the tint of the shield's particles, and the band colours for found
// words, which the confetti and the celebration's text use too. StyleFor looks an entry up by
// theme.
struct ThemeLook {
    Theme theme;
    Engine::Color particle;
    std::vector<Engine::Color> found;
};

Engine::Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Engine::Color::FromBytes(r, g, b); }

// Each theme's band colours stand out from its tiles and carry dark letters well.
const ThemeLook LOOKS[] = {
    {Theme::Underwater,
     Engine::Color(1, 1, 1, 0.9f),
     {Rgb(0xFF, 0xC8, 0x3D), Rgb(0x8B, 0xE0, 0x5A), Rgb(0xF9, 0xA8, 0xE0), Rgb(0x6F, 0xF0, 0xE0)}},
    {Theme::Jungle,
     Engine::Color(1, 1, 1, 1),
     {Rgb(0xFF, 0xD1, 0x4A), Rgb(0x7F, 0xD4, 0xFF), Rgb(0xD0, 0xA8, 0xFF), Rgb(0xFF, 0xB3, 0x47)}},
    {Theme::Fantasy,
     Engine::Color(1, 1, 1, 1),
     {Rgb(0xFF, 0xD5, 0x4F), Rgb(0x6F, 0xE3, 0xF0), Rgb(0x9C, 0xE0, 0x8A), Rgb(0xFF, 0xA6, 0xDE)}},
    {Theme::Space,
     Engine::Color(1, 1, 1, 1),
     {Rgb(0x3D, 0xE0, 0xB8), Rgb(0xFF, 0xD1, 0x66), Rgb(0x8F, 0xD8, 0xFF), Rgb(0xD4, 0xB8, 0xFF)}},
};

// Grades 1 and 2 read the list in capitals, as the grid writes it, each word with its picture.
constexpr int LAST_EARLY_GRADE = 2;

// An art folder "Jungle" and the name "Tile" give "Textures/WordGrid/Jungle/Tile".
std::string Art(const DesignStyle& style, const std::string& name) {
    return "Textures/WordGrid/" + style.artFolder + "/" + name;
}

Engine::SpritePtr Sprite(const DesignStyle& style, const std::string& name) {
    // A style without art asks the assets for nothing; the null tells Picture to use the plain
    // colour.
    if (style.artFolder.empty()) return nullptr;
    return Engine::Assets::Main().LoadSprite(Art(style, name));
}


// A picture, or (without art) its plain colour; the art carries its own colours, so it is not tinted.
Engine::Image* Picture(GameObject& object, const DesignStyle& style, const std::string& name, Engine::Color plain,
                       bool sliced = false) {
    auto* image = object.AddComponent<Engine::Image>();
    // Pictures are decoration here and must not catch the pointer in place of the things a child
    // taps or drags over.
    image->SetRaycastTarget(false);
    Engine::SpritePtr sprite = Sprite(style, name);
    if (sprite) {
        image->SetSprite(std::move(sprite));
        // Slicing keeps the corners of the art in shape when the object's proportions differ from
        // the sprite's. A plain colour has no corners to keep.
        if (sliced) image->SetType(Engine::Image::Type::Sliced);
    } else {
        image->SetColor(plain);
    }
    return image;
}

Engine::Text* Label(GameObject& object, const std::string& text, int size) {
    auto* label = object.AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Engine::PrefabPtr CellTemplate(const DesignStyle& style) {
    // The style is captured by value because the prefab runs this builder after CellTemplate has
    // returned; a reference could point at a style that is gone by then.
    return std::make_shared<Engine::Prefab>("Cell", [style](GameObject& root) {
        auto* highlight = root.AddComponent<Engine::Image>();
        highlight->SetRaycastTarget(false);
        highlight->SetSprite(Engine::Assets::Main().LoadSprite("Textures/WordGrid/Highlight"));
        // Fully transparent at the start, so a new cell shows the tile beneath it.
        highlight->SetColor(Engine::Color::WHITE.WithAlpha(0.0f));
        GameObject* letter = GameObject::Create("Letter", root);
        Engine::Text* text = Label(*letter, "", 80);
        text->SetBold(true);
        auto* cell = root.AddComponent<WordGridCell>();
        cell->selectedColor = style.selected;
        cell->readyForSelectionColor = style.readyForSelection;
        // The cell gets its image and text directly from here, so both must be created before this
        // point.
        cell->image = highlight;
        cell->uiText = text;
    });
}

Engine::PrefabPtr ParticleTemplate(const DesignStyle& style) {
    return std::make_shared<Engine::Prefab>("Particle", [style](GameObject& root) {
        root.transform().SetSizeDelta({56.0f, 56.0f});
        Engine::Image* image = Picture(root, style, "Particle", style.particle);
        // Picture leaves art untinted, but particles do take the theme's tint, such as the 0.9
        // alpha of Underwater. Without art, Picture has already set the same colour.
        if (image->sprite()) image->SetColor(style.particle);
        root.AddComponent<Brambly::Systems::Particles::CustomParticleController>();
    });
}

// One grid layout: a holder with a sliding panel, the board picture, a tile under every cell and the grid
// area the board of cells is laid out on.
void BuildLayout(GameObject& designRoot, const DesignStyle& style, int size, WordGridGraphicTheme& theme) {
    // Any size other than 6 is named and stored as the 5x5 grid, here and at the end of the
    // function, so a third size needs its own name and its own fields in the theme.
    const std::string name = size == 6 ? "Grid_6x6" : "Grid_5x5";
    GameObject* holder = Shared::PlacedObject(name.c_str(), designRoot, GRID_CENTRE, {GRID_PANEL_SIZE, GRID_PANEL_SIZE});
    GameObject* panelObject = Shared::PlacedObject("GridPanel", *holder, {0.0f, 0.0f}, {GRID_PANEL_SIZE, GRID_PANEL_SIZE});
    panelObject->AddComponent<Engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<Brambly::Library::Navigation::PanelSlideIn>();
    panel->showPosition = {0.0f, 0.0f};
    // Relative to the holder, whose centre is at y = -30: the hidden panel's centre is at -1430
    // and its upper edge at -1020, below the lower edge of a 1440 unit tall canvas at -720.
    panel->hidePosition = {0.0f, GRID_HIDE_Y};
    // A hidden panel is only out of sight; its object stays active.
    panel->deactivateOnHideComplete = false;
    panel->SetOverrideTweenTime(true);
    panel->SetTweenTimeOverride(GRID_SLIDE_TIME);

    GameObject* backdrop = Shared::StretchedObject("Backdrop", *panelObject);
    Picture(*backdrop, style, "Board", style.board, true);

    // 720 / 5 = 144 units for a cell of the small grid, 720 / 6 = 120 for the large one.
    const float cell = GRID_AREA_SIZE / static_cast<float>(size);
    GameObject* slots = Shared::PlacedObject("Tiles", *panelObject, {0.0f, 0.0f}, {GRID_AREA_SIZE, GRID_AREA_SIZE});
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // Centres the tiles on the panel, with y growing upwards and row 0 at the top. For
            // five cells of 144, the columns run from -288 through 0 to 288 and the rows from 288
            // down to -288.
            const Vec2 at{cell * c + (cell - cell * size) * 0.5f, (cell * size - cell) * 0.5f - cell * r};
            GameObject* tile = Shared::PlacedObject("Tile", *slots, at, {cell * TILE_FILL, cell * TILE_FILL});
            Picture(*tile, style, "Tile", style.tile);
        }
    }
    // Found words' bands lie on the tiles, under the letters.
    GameObject* bands = Shared::PlacedObject("Bands", *panelObject, {0.0f, 0.0f}, {GRID_AREA_SIZE, GRID_AREA_SIZE});
    auto* foundBands = bands->AddComponent<FoundWordBands>();
    // The same centre and size as the tiles' holder, so cells laid out over this area line up with
    // the tiles. It is created after the bands to keep the letters above them.
    GameObject* area = Shared::PlacedObject("GridArea", *panelObject, {0.0f, 0.0f}, {GRID_AREA_SIZE, GRID_AREA_SIZE});

    // Both layouts exist side by side in one design, so each fills its own set of fields. A set
    // left empty would leave the theme without that grid size.
    if (size == 6) {
        theme._gridHolder_6x6 = &holder->transform();
        theme._gridPanel_6x6 = panel;
        theme._gridRT6x6 = &area->transform();
        theme._bands6x6 = foundBands;
    } else {
        theme._gridHolder_5x5 = &holder->transform();
        theme.gridPanel_5x5 = panel;
        theme._gridRT5x5 = &area->transform();
        theme._bands5x5 = foundBands;
    }
}

void BuildShield(GameObject& designRoot, const DesignStyle& style, WordGridGraphicTheme& theme) {
    // The shield's bubbles rise behind it, so they never cover the words.
    GameObject* particleLayer = Shared::StretchedObject("ParticleLayer", designRoot);
    // Created after the particle layer and as its sibling, which is what puts the bubbles behind
    // the whole shield.
    GameObject* shieldObject = Shared::PlacedObject("Shield", designRoot, {SHIELD_X, SHIELD_SHOW_Y}, SHIELD_SIZE);
    GameObject* plate = Shared::StretchedObject("Plate", *shieldObject);
    Picture(*plate, style, "Shield", style.shield);

    GameObject* title = Shared::PlacedObject("Title", *shieldObject, {0.0f, 250.0f}, {520.0f, 90.0f});
    Label(*title, "Finde die Wörter!", 52)->SetBold(true);
    // Shows "?" only for a puzzle without words; the rows below list the words.
    GameObject* marker = Shared::PlacedObject("WordToFind", *shieldObject, {0.0f, -60.0f}, {540.0f, 520.0f});
    Engine::Text* wordToFind = Label(*marker, "?", 66);
    GameObject* words = Shared::PlacedObject("WordList", *shieldObject, {0.0f, -60.0f}, {520.0f, 520.0f});
    auto* list = words->AddComponent<ShieldWordList>();
    // Capitals are wider than small letters, so the capital list is set a little smaller to fit
    // the same width.
    list->fontSize = style.wordsInCapitals ? 58 : 62;

    // The emitter is 342 units below the shield's centre, just inside the lower edge at -380. As a
    // child of the shield it travels along when the shield slides.
    GameObject* emitterObject = Shared::PlacedObject("Particles", *shieldObject, {0.0f, -SHIELD_SIZE.y * 0.45f}, {10.0f, 10.0f});
    auto* emitter = emitterObject->AddComponent<Brambly::Systems::Particles::CustomParticleEmitterController>();
    // A short, lively burst while the shield moves: rising, wobbling, fading out before the top.
    emitter->particleTemplate = ParticleTemplate(style);
    // The particles live in the layer and not under the shield, so those already in the air do not
    // slide with it.
    emitter->particlesHolder = &particleLayer->transform();
    emitter->emitterLifeTime = 1.2f;
    // Over the emitter's 1.2 seconds this makes about 36 particles.
    emitter->particlesPerSecond = 30;
    emitter->particlesLifeTime = 2.4f;
    // From -270 to 270, so the bubbles start within the shield's width of 300 units to either
    // side.
    emitter->emitStartPosX = {-SHIELD_SIZE.x * 0.45f, SHIELD_SIZE.x * 0.45f};
    emitter->emitStartPosY = {-30.0f, 60.0f};
    emitter->emitStartRotation = {0.0f, 360.0f};
    emitter->emitStartScale = {0.45f, 1.1f};
    // Particles start invisible and fade in to 0.95 within a quarter of a second, so they do not
    // pop into view.
    emitter->emitStartAlpha = {0.0f, 0.0f};
    emitter->forceRangeX = {-0.8f, 0.8f};
    emitter->forceRangeY = {2.5f, 5.5f};
    emitter->forceRotation = {-2.0f, 2.0f};
    emitter->fadeInTime = 0.25f;
    emitter->fadeInTo = 0.95f;
    emitter->fadeOutTime = 0.9f;
    emitter->fadeOutTo = 0.0f;

    auto* shield = shieldObject->AddComponent<ShieldController>();
    // The same height the shield was placed at above, so the slide in ends where the layout
    // expects it. The two must change together.
    shield->_showPosY = SHIELD_SHOW_Y;
    shield->_hidePosY = SHIELD_HIDE_Y;
    shield->audioBubbles = Shared::AddItemSource(*shieldObject, "bubbles", false);
    shield->particleEmitter = emitter;
    theme._shieldController = shield;
    theme._textfieldWordToFind = wordToFind;
    theme.wordList = list;
}

// Confetti in the found words' colours, each piece its own.
Engine::PrefabPtr ConfettiTemplate(const DesignStyle& style) {
    return std::make_shared<Engine::Prefab>("Confetti", [style](GameObject& root) {
        root.transform().SetSizeDelta({60.0f, 60.0f});
        auto* image = root.AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        image->SetSprite(Engine::Assets::Main().LoadSprite("Textures/WordGrid/Confetti"));
        const std::size_t pick =
            static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(style.foundColours.size())));
        // With no found colours the pieces are white, and the pick is not used as an index.
        image->SetColor(style.foundColours.empty() ? Engine::Color::WHITE : style.foundColours[pick]);
        root.AddComponent<Brambly::Systems::Particles::CustomParticleController>();
    });
}

// Over everything, centred on the grid: the word and, behind it, the burst of a completed grid.
void BuildCelebration(GameObject& designRoot, const DesignStyle& style, WordGridGraphicTheme& theme) {
    GameObject* layer = Shared::PlacedObject("Celebration", designRoot, GRID_CENTRE, {GRID_PANEL_SIZE, GRID_PANEL_SIZE});
    GameObject* burstObject = Shared::PlacedObject("Burst", *layer, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* burst = burstObject->AddComponent<Brambly::Systems::Particles::CustomParticleEmitterController>();
    burst->particleTemplate = ConfettiTemplate(style);
    // Under the plate: the confetti flies out from behind "Geschafft!", never over it.
    GameObject* confetti = Shared::StretchedObject("Confetti", *layer);
    burst->particlesHolder = &confetti->transform();
    // A very short, dense burst: 300 per second for 0.2 seconds makes about 60 pieces almost at
    // once. With a life of one second they are gone at about the time the celebration's 1.1
    // seconds end.
    burst->emitterLifeTime = 0.2f;
    burst->particlesPerSecond = 300;
    burst->particlesLifeTime = 1.0f;
    burst->emitStartPosX = {-60.0f, 60.0f};
    burst->emitStartPosY = {-40.0f, 40.0f};
    burst->emitStartRotation = {0.0f, 360.0f};
    burst->emitStartScale = {0.6f, 1.3f};
    // Sideways forces are even to both sides, while the vertical range leans upwards, so the
    // confetti spreads in all directions but tends to rise.
    burst->forceRangeX = {-14.0f, 14.0f};
    burst->forceRangeY = {-10.0f, 16.0f};
    burst->forceRotation = {-6.0f, 6.0f};
    burst->fadeOutTime = 0.4f;

    GameObject* word = Shared::PlacedObject("Geschafft", *layer, {0.0f, 0.0f}, {GRID_PANEL_SIZE, 220.0f});
    auto* plate = word->AddComponent<Engine::Image>();
    plate->SetRaycastTarget(false);
    plate->SetSprite(Engine::Assets::Main().LoadSprite("Textures/WordGrid/Band"));
    plate->SetType(Engine::Image::Type::Sliced);
    // Scales the band's end to half the plate's height so that the ends are full half circles: 2 *
    // 79 / 220 is about 0.72, and 79 pixels divided by that are 110 units. A new plate height has
    // to be changed here as well.
    plate->SetPixelsPerUnitMultiplier(2.0f * FoundWordBands::END_PIXELS / 220.0f);
    plate->SetColor(Engine::Color::FromBytes(0x3D, 0x2C, 0x4F, 0xE6));
    GameObject* text = Shared::PlacedObject("Text", *word, {0.0f, 0.0f}, {GRID_PANEL_SIZE, 220.0f});
    Engine::Text* label = Label(*text, GridCelebration::TEXT, 120);
    label->SetBold(true);
    label->SetColor(style.foundColours.empty() ? Engine::Color::WHITE : style.foundColours.front());

    auto* celebration = layer->AddComponent<GridCelebration>();
    // The plate is what the celebration scales and hides, and the text is its child, so both pop
    // up and vanish together. The confetti hangs on the layer instead and is not scaled with them.
    celebration->label = &word->transform();
    celebration->burst = burst;
    theme.celebration = celebration;
}

}

// Falls back to the plain style both for an id that names no design and for a design whose theme
// has no entry in LOOKS. A new theme therefore needs its colours there before its own art is used.
DesignStyle StyleFor(const std::string& designId) {
    const std::optional<Shared::ThemedDesign> design = Shared::FindThemedDesign(DESIGN_GAME, designId);
    const ThemeLook* look = design ? Shared::LookFor(LOOKS, design->theme) : nullptr;
    if (!look) return FallbackStyle();
    DesignStyle style;
    style.id = design->id;
    style.artFolder = design->folder;
    style.particle = look->particle;
    style.foundColours = look->found;
    // One rule sets both options: a grade 2 design gets capitals and pictures, a grade 3 design
    // neither.
    style.wordsInCapitals = style.wordPictures = design->Grade() <= LAST_EARLY_GRADE;
    return style;
}

// Sets only the id, so everything else keeps the defaults of DesignStyle.
DesignStyle FallbackStyle() {
    DesignStyle style;
    style.id = "WordGrid_Fallback";
    return style;
}

// The theme component comes first because every builder writes into it. The celebration is built
// last so that it lies over the grids and the shield.
void BuildDesign(GameObject& root, const DesignStyle& style) {
    auto* theme = root.AddComponent<WordGridGraphicTheme>();
    theme->cellTemplate = CellTemplate(style);
    theme->foundColours = style.foundColours;
    theme->wordsInCapitals = style.wordsInCapitals;
    theme->wordPictures = style.wordPictures;
    BuildLayout(root, style, 5, *theme);
    BuildLayout(root, style, 6, *theme);
    BuildShield(root, style, *theme);
    BuildCelebration(root, style, *theme);
}

void RegisterDesigns(Engine::PrefabRegistry& prefabs) {
    Shared::RegisterThemedDesigns(prefabs, DESIGN_GAME, [](GameObject& root, const Shared::ThemedDesign& design) {
        // The style is worked out from the id when the design is built, not when it is registered.
        BuildDesign(root, StyleFor(design.id));
    });
}

}
