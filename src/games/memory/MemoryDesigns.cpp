/*
 * Builds the look of a memory board in code: a design component holding a card template and the
 * star sprite. CardTemplate returns a prefab whose callback assembles glow, face, picture and word
 * and hands them to the card component, so a dealt card has its own parts. BuildDesign serves both
 * the themed designs and the plain fallback, which differ by whether a theme is given.
 */
#include "games/memory/MemoryDesigns.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/memory/MemoryCardClickable.h"
#include "games/memory/MemoryDesign.h"
#include "games/shared/Stretch.h"

#include <memory>

namespace Quillet::Games::Memory {

namespace {

using Engine::GameObject;

const Engine::Color INK = Engine::Color::FromBytes(0x2B, 0x21, 0x40);
const Engine::Color FOUND_GLOW = Engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
constexpr float GLOW_WIDTH = 10.0f;
// Share of a card's face the word or picture may fill.
constexpr float CONTENT_SHARE = 0.8f;

Engine::PrefabPtr CardTemplate(const std::string& folder) {
    // The folder is captured by value because the callback can run after the caller's string is
    // gone; BuildDesign passes a temporary.
    return std::make_shared<Engine::Prefab>("Card", [folder](GameObject& root) {
        Engine::Assets& assets = Engine::Assets::Main();
        // Behind the face, a little larger: a found card glows round its edge.
        GameObject* glowObject = Shared::StretchedObject("Glow", root);
        // The negative margin lets the glow stand out 10 units past each edge. Its alpha starts at
        // 0, so nothing shows until it is raised.
        Shared::Stretch(glowObject->transform(), -GLOW_WIDTH);
        auto* glow = glowObject->AddComponent<Engine::Image>();
        glow->SetColor(FOUND_GLOW.WithAlpha(0.0f));
        glow->SetRaycastTarget(false);
        GameObject* faceObject = Shared::StretchedObject("Face", root);
        auto* face = faceObject->AddComponent<Engine::Image>();
        auto* button = faceObject->AddComponent<Engine::Button>();
        // The face is the graphic that takes taps: glow, picture and word switch their raycasts
        // off, so a tap on the word still reaches this button.
        button->SetTargetGraphic(face);
        // A locked card looks like any other: only a press darkens it a little.
        Engine::ColorBlock colours;
        colours.highlightedColor = Engine::Color::WHITE;
        colours.disabledColor = Engine::Color::WHITE;
        colours.pressedColor = Engine::Color(0.9f, 0.9f, 0.9f, 1.0f);
        button->SetColors(colours);
        // A new card starts locked, so it takes no tap until it is made interactable.
        button->SetInteractable(false);

        GameObject* pictureObject = GameObject::Create("Picture", *faceObject);
        // The anchors land at 0.1 and 0.9, and the zero size delta keeps the picture exactly on
        // them: a face of 200 by 250 gives it 160 by 200.
        pictureObject->transform().SetAnchorMin({0.5f - CONTENT_SHARE / 2, 0.5f - CONTENT_SHARE / 2});
        pictureObject->transform().SetAnchorMax({0.5f + CONTENT_SHARE / 2, 0.5f + CONTENT_SHARE / 2});
        pictureObject->transform().SetSizeDelta({0.0f, 0.0f});
        auto* picture = pictureObject->AddComponent<Engine::Image>();
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);

        GameObject* textObject = GameObject::Create("Word", *faceObject);
        Shared::Stretch(textObject->transform(), 16.0f);
        auto* text = textObject->AddComponent<Engine::Text>();
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetBold(true);
        text->SetColor(INK);
        text->SetRaycastTarget(false);

        auto* card = root.AddComponent<MemoryCardClickable>();
        card->_button = button;
        card->_face = face;
        card->_glow = glow;
        card->_image = picture;
        card->_text = text;
        if (!folder.empty()) {
            card->_imageBack = assets.LoadSprite("Textures/Memory/" + folder + "/CardBack");
            card->_imageFront = assets.LoadSprite("Textures/Memory/" + folder + "/CardFront");
        }
        // Also reached when a theme's back sprite cannot be loaded, so that card gets the blue
        // back of the fallback.
        if (!card->_imageBack) face->SetColor(Engine::Color::FromBytes(0x3F, 0x9B, 0xE0));
    });
}

}

void BuildDesign(GameObject& root, const std::optional<Shared::ThemedDesign>& themed) {
    auto* design = root.AddComponent<MemoryDesign>();
    design->isFallback = !themed;
    // The fallback keeps the component's default theme, and its empty folder makes CardTemplate
    // skip the theme's art.
    if (themed) design->theme = themed->theme;
    design->cardTemplate = CardTemplate(themed ? themed->folder : std::string());
    design->sparkle = Engine::Assets::Main().LoadSprite("Textures/Memory/Sparkle");
}

void RegisterDesigns(Engine::PrefabRegistry& prefabs) {
    // Only themed designs go through here; BuildScene puts the fallback straight into the scene.
    Shared::RegisterThemedDesigns(prefabs, DESIGN_GAME,
                                  [](GameObject& root, const Shared::ThemedDesign& design) { BuildDesign(root, design); });
}

}
