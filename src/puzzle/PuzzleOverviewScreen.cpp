#include "puzzle/PuzzleOverviewScreen.h"

#include "core/AppInfoService.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleDataManager.h"
#include "puzzle/PuzzleSelector.h"
#include "puzzle/PuzzleWidgets.h"
#include "ui/navigation/NavigationService.h"

namespace Quillet::Puzzle {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr int BUTTONS = 3;
constexpr float SPACING = 600.0f;
// The previews are 5 : 3 like the finished pictures.
constexpr Vec2 PICTURE{520.0f, 312.0f};

GameObject& Child(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    return *object;
}

Engine::Image& Picture(GameObject& object, const char* sprite) {
    auto* image = object.AddComponent<Engine::Image>();
    if (sprite) image->SetSprite(Engine::Assets::Main().LoadSprite(sprite));
    image->SetRaycastTarget(false);
    return *image;
}

PuzzleSelector::PuzzleButtonParts PuzzleCard(GameObject& parent, int index) {
    PuzzleSelector::PuzzleButtonParts parts;
    GameObject& card = Child("Puzzle", parent, {SPACING * (index - 1), 0.0f}, PICTURE + Vec2{40.0f, 130.0f});
    card.SetName("Puzzle_" + std::to_string(index));
    auto& plate = *card.AddComponent<Engine::Image>();
    plate.SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Panel"));
    plate.SetType(Engine::Image::Type::Sliced);
    parts.button = card.AddComponent<Engine::Button>();
    parts.button->SetTargetGraphic(&plate);

    GameObject& picture = Child("Picture", card, {0.0f, 45.0f}, PICTURE);
    parts.image = &Picture(picture, nullptr);
    GameObject& whiteout = Child("Whiteout", card, {0.0f, 45.0f}, PICTURE);
    Picture(whiteout, nullptr).SetColor(Engine::Color::WHITE.WithAlpha(0.7f));
    parts.whiteout = &whiteout;

    GameObject& lock = Child("Lock", card, {0.0f, 45.0f}, {170.0f, 170.0f});
    auto& lockImage = *lock.AddComponent<Engine::Image>();
    lockImage.SetSprite(Engine::Assets::Main().LoadSprite("Textures/UI/Icon_Lock"));
    parts.lockButton = lock.AddComponent<Engine::Button>();
    parts.lockButton->SetTargetGraphic(&lockImage);

    GameObject& check = Child("Check", card, {PICTURE.x * 0.5f - 20.0f, PICTURE.y * 0.5f + 25.0f}, {120.0f, 120.0f});
    Picture(check, "Textures/UI/Icon_Check");
    parts.checkmark = &check;
    GameObject& dot = Child("New", card, {-PICTURE.x * 0.5f + 10.0f, PICTURE.y * 0.5f + 35.0f}, {70.0f, 70.0f});
    Picture(dot, "Textures/UI/Dot_Green");
    parts.newPiece = &dot;

    parts.label = Label(card, "Title", "", {0.0f, 45.0f - PICTURE.y * 0.5f - 52.0f}, {PICTURE.x, 80.0f}, 44);
    return parts;
}

}

PuzzleSelector* BuildPuzzleOverview(GameObject& parent) {
    GameObject& screen = Child("PuzzleOverview", parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    screen.transform().SetAnchorMin({0.0f, 0.0f});
    screen.transform().SetAnchorMax({1.0f, 1.0f});
    auto* selector = screen.AddComponent<PuzzleSelector>();
    if (!selector) return nullptr;
    Label(screen, "Heading", "Meine Puzzles", {0.0f, 380.0f}, {1200.0f, 140.0f}, 96);
    std::vector<PuzzleSelector::PuzzleButtonParts> buttons;
    for (int i = 0; i < BUTTONS; ++i) buttons.push_back(PuzzleCard(screen, i));
    selector->Setup(std::move(buttons));
    return selector;
}

}
