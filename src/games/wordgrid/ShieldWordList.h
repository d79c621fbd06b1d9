#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vec3.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Quillet::Games::WordGrid {

// The words to find on the shield, one row each, with the word's picture beside it where the design shows
// pictures. A tap on a row asks for the word to be spoken; a found word takes the colour of its band.
class ShieldWordList : public Engine::Component {
public:
    struct Row {
        // The word as the puzzle lists it (what a tap reports) and as the row writes it.
        std::string word;
        std::string text;
        Engine::SpritePtr picture;
        std::optional<Engine::Color> foundColour;
    };

    float rowHeight = 112.0f;
    int fontSize = 62;
    Engine::Color textColour = Engine::Color::WHITE;
    Engine::Event<std::string> wordTapped;

    void Show(const std::vector<Row>& rows);
    // The texts of the rows shown, top to bottom.
    std::vector<std::string> Texts() const;
    // The world centre of the row of `word`, where a finger taps it; none when no row shows it.
    std::optional<Engine::Vec3> RowPosition(const std::string& word) const;

private:
    void Clear();
    void BuildRow(const Row& row, int index, int count);

    std::vector<std::pair<std::string, Engine::Text*>> _shown;
};

}
