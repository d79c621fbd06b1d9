#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Games::WordGrid {

class FoundWordBands;
class GridCelebration;
class ShieldController;
class ShieldWordList;

// One graphic design of the word grid: the cell template, the word text field, the shield and the two grid
// layouts (5 x 5 and 6 x 6), of which Setup chooses one; and what makes a find feel good: the bands and
// their colours, the word list with its pictures and the celebration of a completed grid.
class WordGridGraphicTheme : public Engine::Component {
public:
    Engine::PrefabPtr cellTemplate;
    Engine::Ref<Engine::Text> _textfieldWordToFind;
    Engine::Ref<Engine::RectTransform> _gridHolder_5x5;
    Engine::Ref<Brambly::Library::Navigation::Panel> gridPanel_5x5;
    Engine::Ref<Engine::RectTransform> _gridRT5x5;
    Engine::Ref<Engine::RectTransform> _gridHolder_6x6;
    Engine::Ref<Brambly::Library::Navigation::Panel> _gridPanel_6x6;
    Engine::Ref<Engine::RectTransform> _gridRT6x6;
    Engine::Ref<ShieldController> _shieldController;
    Engine::Ref<FoundWordBands> _bands5x5;
    Engine::Ref<FoundWordBands> _bands6x6;
    Engine::Ref<ShieldWordList> wordList;
    Engine::Ref<GridCelebration> celebration;
    // The colours of found words, one per word in the order they are found.
    std::vector<Engine::Color> foundColours;
    // Early readers see the list as the grid writes it, in capitals, with each word's picture.
    bool wordsInCapitals = false;
    bool wordPictures = false;

    // Difficulty id 2 plays on the 6 x 6 layout, every other id on the 5 x 5 one.
    void Setup(int difficulty);

    Brambly::Library::Navigation::Panel* GridPanel() const { return _gridPanel.Get(); }
    Engine::RectTransform* GridRT() const { return _gridRT.Get(); }
    const Engine::PrefabPtr& CellTemplate() const { return cellTemplate; }
    Engine::Text* TextfieldWordToFind() const { return _textfieldWordToFind.Get(); }
    ShieldController* Shield() const { return _shieldController.Get(); }
    FoundWordBands* Bands() const { return _bands.Get(); }

private:
    Engine::Ref<Brambly::Library::Navigation::Panel> _gridPanel;
    Engine::Ref<Engine::RectTransform> _gridRT;
    Engine::Ref<FoundWordBands> _bands;
};

}
