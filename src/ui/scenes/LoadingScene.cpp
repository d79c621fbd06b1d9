/*
 * Builds the loading screen's object tree in code and registers the builder with the scene
 * manager. The root carries the canvas and the scene loader; the panel below it holds the picture,
 * the dots and the caption, and is then given the two parts it animates. The picture follows the
 * theme that is current when the scene is built, so a later change of theme shows only after the
 * scene is built again.
 */
#include "ui/scenes/LoadingScene.h"

#include "core/AppInfoService.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/scenes/SceneLoader.h"
#include "ui/scenes/LoadingDots.h"
#include "ui/scenes/LoadingPanel.h"
#include "ui/widgets/MenuArt.h"

namespace Quillet::UI {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

// Where the loading pictures paint their three dots, in canvas units from the centre.
constexpr Vec2 DOTS_CENTRE{0.0f, -263.0f};
// Dots 40 wide with centres 60 apart leave gaps of 20 between them.
constexpr float DOT_SPACING = 60.0f;
constexpr float DOT_SIZE = 40.0f;
const Color NIGHT = Color::FromBytes(61, 44, 79);
const Color CREAM = Color::FromBytes(255, 248, 235);

GameObject* Place(const char* name, GameObject& parent, Vec2 offset, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(offset);
    object->transform().SetSizeDelta(size);
    return object;
}

// With a sprite the tint is white, so the artwork keeps its own colours; without one the image
// keeps the fallback colour, so a missing picture still leaves a matching area.
Engine::Image* Picture(GameObject& object, const std::string& path, Color fallback) {
    Engine::Image* image = object.AddComponent<Engine::Image>();
    Engine::SpritePtr sprite = MenuArt::PackedSprite(path);
    image->SetColor(sprite ? Color::WHITE : fallback);
    // Only a sprite with a border is sliced, so its corners keep their shape at any size. The
    // sprite is moved away on the next line, so it has to be examined before that.
    if (sprite && !sprite->border.IsZero()) image->SetType(Engine::Image::Type::Sliced);
    image->SetSprite(std::move(sprite));
    return image;
}

// Falls back to Theme::None both without a running application and without a registered info
// service, so the scene can still be built then and shows the start picture.
Theme CurrentTheme() {
    if (!Engine::Application::HasCurrent()) return Theme::None;
    const auto* info = Engine::Application::Current().Services().TryResolve<Services::AppInfoService>();
    return info ? info->CurrentTheme() : Theme::None;
}

void BuildDots(GameObject& panel) {
    GameObject* row = Place("Dots", panel, DOTS_CENTRE, {3.0f * DOT_SPACING, DOT_SIZE * 2.0f});
    LoadingDots* dots = row->AddComponent<LoadingDots>();
    for (int i = -1; i <= 1; ++i) {
        // The offsets come out as -60, 0 and 60. The dot is placed before AddDot, which takes the
        // position it finds as the resting place.
        GameObject* dot = Place("Dot", *row, {static_cast<float>(i) * DOT_SPACING, 0.0f}, {DOT_SIZE, DOT_SIZE});
        Picture(*dot, "Textures/UI/Dot_Selected", CREAM)->SetRaycastTarget(false);
        dots->AddDot(dot->transform());
    }
}

// Returns the card and not the label, so that background and text rise together. The card spans
// -324 to -460 and the dot row ends at -303, which leaves 21 units between them.
GameObject* BuildCaption(GameObject& panel) {
    GameObject* card = Place("Caption", panel, {0.0f, -392.0f}, {820.0f, 136.0f});
    Picture(*card, "Textures/UI/Panel_Dark", Color(NIGHT.r, NIGHT.g, NIGHT.b, 0.75f))->SetRaycastTarget(false);
    GameObject* label = Place("Text", *card, {0.0f, 4.0f}, {780.0f, 120.0f});
    Engine::Text* text = label->AddComponent<Engine::Text>();
    text->SetText(LOADING_CAPTION);
    text->SetFontSize(68);
    text->SetBold(true);
    text->SetColor(CREAM);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return card;
}

}

std::string LoadingPicturePath(Theme theme) {
    if (theme == Theme::None) return "Textures/Backgrounds/Start";
    // The theme's name is part of the path, so a renamed theme needs its picture renamed with it.
    return "Textures/LoadingScreens/" + std::string(ThemeName(theme));
}

void BuildLoadingScene(Engine::Scene&) {
    GameObject* root = MenuArt::Stretched("LoadingScreen", nullptr);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(LOADING_SORTING_ORDER);
    auto* loader = root->AddComponent<Brambly::Library::SceneManagement::SceneLoader>();

    // The panel is a child: hiding it deactivates its object, and the loader's routines must go on.
    GameObject* panelObject = MenuArt::Stretched("LoadingPanel", root);
    panelObject->AddComponent<Engine::CanvasGroup>();
    auto* panel = panelObject->AddComponent<LoadingPanel>();

    // The picture covers the screen and takes every touch while loading.
    GameObject* picture = MenuArt::Stretched("Picture", panelObject);
    // Unlike the dots and the caption, this image stays a raycast target, which is how it catches
    // the touches. It is created first so that it lies behind its later siblings.
    Picture(*picture, LoadingPicturePath(CurrentTheme()), NIGHT);
    BuildDots(*panelObject);
    GameObject* caption = BuildCaption(*panelObject);

    panel->SetPicture(&picture->transform());
    // The caption must already stand in its final place here, because the panel records that
    // position as the one to rise to.
    panel->SetCaption(&caption->transform());
    loader->SetPanel(panel);
}

void RegisterLoadingScene(Engine::SceneManager& scenes) {
    scenes.RegisterScene(Brambly::Library::SceneManagement::SceneLoader::LOADING_SCENE_NAME, BuildLoadingScene);
}

}
