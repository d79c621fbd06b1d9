/*
 * Describes a highscore row as a prefab whose builder creates the background, four text columns
 * and a star. The parts are handed to the row's ScoreEntryView, which fills them when an entry is
 * shown. Horizontal positions are scaled from the reference width, while the font size is used as
 * given.
 */
#include "ui/score/ScoreRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/score/ScoreEntryView.h"
#include "ui/widgets/MenuArt.h"

#include <memory>

namespace Quillet::UI {

namespace {

// The first row has index 0 and so takes the even colour.
const Engine::Color ROW_EVEN = Engine::Color::FromBytes(255, 244, 214);
const Engine::Color ROW_ODD = Engine::Color::FromBytes(255, 255, 255);

// Column edges in a row 1080 wide; wider and narrower rows scale them.
constexpr float REFERENCE_WIDTH = 1080.0f;

}

Engine::PrefabPtr ScoreRowTemplate(Engine::Vec2 size, int fontSize) {
    return std::make_shared<Engine::Prefab>(
        "ScoreRow",
        [size, fontSize](Engine::GameObject& root) {
            root.transform().SetSizeDelta(size);
            // The list's layout takes the row height from here, and ScoreListScroller reads the
            // same value for its pitch.
            root.AddComponent<Engine::LayoutElement>()->SetPreferredHeight(size.y);
            auto* view = root.AddComponent<ScoreEntryView>();
            view->background = MenuArt::Art(root, "Textures/UI/Panel", Engine::Color::WHITE);
            view->background->SetRaycastTarget(false);
            view->evenRowColor = ROW_EVEN;
            view->oddRowColor = ROW_ODD;
            const float scale = size.x / REFERENCE_WIDTH;
            const auto column = [&](const char* name, float left, float width, Engine::TextAnchor alignment) {
                // Turns a left edge into a centre measured from the middle of the row. Name at
                // 1080 wide: 140 + 235 - 540 = -165; at 540 wide everything halves to -82.5.
                const float x = (left + width / 2.0f) * scale - size.x / 2.0f;
                Engine::GameObject* cell = MenuArt::Place(name, root, {x, 0.0f}, {width * scale, size.y});
                Engine::Text* text = MenuArt::Label(*cell, "", fontSize, MenuArt::NIGHT);
                text->SetAlignment(alignment);
                // Keeps the text on one line; a name that is too wide is shrunk or cut by
                // ScoreEntryView, using this cell's width.
                text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
                return text;
            };
            view->placeText = column("Place", 20.0f, 90.0f, Engine::TextAnchor::MiddleRight);
            view->nameText = column("Name", 140.0f, 470.0f, Engine::TextAnchor::MiddleLeft);
            view->dateText = column("Date", 620.0f, 250.0f, Engine::TextAnchor::MiddleLeft);
            view->pointsText = column("Points", 880.0f, 140.0f, Engine::TextAnchor::MiddleRight);
            // The side follows the row's height, not its width. In a row of 1080 by 80 the star is
            // 60 wide and fills 1020 to 1080, just right of the points; a taller row makes it
            // overlap them.
            const float markSide = size.y * 0.75f;
            Engine::GameObject* mark =
                MenuArt::Place("Indicator", root, {size.x / 2.0f - 30.0f * scale, 0.0f}, {markSide, markSide});
            Engine::Image* star = MenuArt::Art(*mark, "Textures/UI/Star", MenuArt::SUN);
            star->SetPreserveAspect(true);
            star->SetRaycastTarget(false);
            view->indicator = mark;
        },
        false);
}

}
