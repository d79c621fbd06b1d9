/*
 * Builds the widgets of the puzzle overview and hands them to the selector, which fills them in
 * later. BuildPuzzleOverview adds the selector first, then the heading and the row of cards, and
 * passes the cards on in index order, so card i shows puzzle i of the theme. Titles, progress and
 * pictures stay blank here until the selector updates its buttons.
 */
#include "puzzle/PuzzleOverviewScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleSelector.h"
#include "ui/menus/MenuBuild.h"
#include "ui/widgets/MenuArt.h"
#include "ui/widgets/TapBounce.h"

namespace Quillet::Puzzle {

namespace {

using Engine::GameObject;
using Engine::Vec2;
namespace MenuArt = UI::MenuArt;

constexpr int BUTTONS = 3;
// Centre to centre: with cards 560 wide this leaves gaps of 50.
constexpr float SPACING = 610.0f;
constexpr Vec2 CARD{560.0f, 600.0f};
// The previews are 5 : 3 like the finished pictures.
constexpr Vec2 PICTURE{500.0f, 300.0f};
// Measured from the card's centre: the picture spans -50 to 250 in height and so clears the title,
// whose top is at -80.
constexpr Vec2 PICTURE_AT{0.0f, 100.0f};

// The image takes no taps, so they reach the card's button beneath it.
Engine::Image* Picture(GameObject& object, const std::string& art, Engine::Color fallback) {
    Engine::Image* image = MenuArt::Art(object, art, fallback);
    image->SetRaycastTarget(false);
    return image;
}

// Children are added from back to front, so the lock lies over the whiteout and the picture.
// Subtracting 1 from the index centres a row of three: 0, 1 and 2 give x = -610, 0 and 610.
PuzzleSelector::PuzzleButtonParts PuzzleCard(GameObject& parent, int index) {
    PuzzleSelector::PuzzleButtonParts parts;
    GameObject* card = MenuArt::Place("Puzzle_" + std::to_string(index), parent,
                                      {SPACING * static_cast<float>(index - 1), 10.0f}, CARD);
    Engine::Image* plate = MenuArt::Art(*card, "Textures/UI/Panel", MenuArt::CREAM);
    parts.button = card->AddComponent<Engine::Button>();
    parts.button->SetTargetGraphic(plate);
    card->AddComponent<UI::TapBounce>();

    // The extra 16 leave a border of 8 on each side of the picture.
    GameObject* frame = MenuArt::Place("Frame", *card, PICTURE_AT, PICTURE + Vec2{16.0f, 16.0f});
    Picture(*frame, "", MenuArt::NIGHT.WithAlpha(0.15f));
    parts.image = MenuArt::Place("Picture", *card, PICTURE_AT, PICTURE)->AddComponent<Engine::Image>();
    parts.image->SetRaycastTarget(false);
    parts.whiteout = MenuArt::Place("Whiteout", *card, PICTURE_AT, PICTURE);
    Picture(*parts.whiteout, "", Engine::Color::WHITE.WithAlpha(0.7f));

    // The lock is a button of its own on top of the card's, so a tap on it has to be handled as
    // well as one on the card.
    GameObject* lock = MenuArt::Place("Lock", *card, PICTURE_AT, {180.0f, 180.0f});
    Engine::Image* lockImage = MenuArt::Art(*lock, "Textures/UI/Icon_Lock", MenuArt::NIGHT);
    lockImage->SetPreserveAspect(true);
    parts.lockButton = lock->AddComponent<Engine::Button>();
    parts.lockButton->SetTargetGraphic(lockImage);

    // 240 right and 270 up from the centre, so the mark, 130 wide, reaches 25 past the card's
    // right edge.
    parts.checkmark = MenuArt::Place("Check", *card, {CARD.x * 0.5f - 40.0f, CARD.y * 0.5f - 30.0f}, {130.0f, 130.0f});
    Picture(*parts.checkmark, "Textures/UI/Icon_Check", MenuArt::SUN)->SetPreserveAspect(true);
    parts.newPiece = MenuArt::Place("New", *card, {-CARD.x * 0.5f + 35.0f, CARD.y * 0.5f - 25.0f}, {90.0f, 90.0f});
    Picture(*parts.newPiece, "Textures/UI/Dot_Green", Engine::Color::FromBytes(0x66, 0xBB, 0x6A));

    parts.label = MenuArt::Label(*MenuArt::Place("Title", *card, {0.0f, -125.0f}, {CARD.x - 40.0f, 90.0f}), "", 48,
                                 MenuArt::NIGHT);
    parts.progress = MenuArt::Label(*MenuArt::Place("Progress", *card, {0.0f, -215.0f}, {CARD.x - 40.0f, 60.0f}), "",
                                    38, MenuArt::BROWN, false);
    return parts;
}

}

PuzzleSelector* BuildPuzzleOverview(GameObject& parent) {
    GameObject* screen = MenuArt::Stretched("PuzzleOverview", &parent);
    auto* selector = screen->AddComponent<PuzzleSelector>();
    if (!selector) return nullptr;
    UI::Title(*screen, "Meine Puzzles", {0.0f, 435.0f}, {900.0f, 150.0f});
    std::vector<PuzzleSelector::PuzzleButtonParts> buttons;
    for (int i = 0; i < BUTTONS; ++i) buttons.push_back(PuzzleCard(*screen, i));
    selector->Setup(std::move(buttons));
    return selector;
}

}
