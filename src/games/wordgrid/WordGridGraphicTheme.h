#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Brambly::Library::Navigation {
class Panel;
}

namespace Quillet::Games::WordGrid {

class ShieldController;

// One graphic design of the word grid: the cell template, the word text field, the shield and the two grid
// layouts (5 x 5 and 6 x 6), of which Setup chooses one.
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

    // Difficulty id 2 plays on the 6 x 6 layout, every other id on the 5 x 5 one.
    void Setup(int difficulty);

    Brambly::Library::Navigation::Panel* GridPanel() const { return _gridPanel.Get(); }
    Engine::RectTransform* GridRT() const { return _gridRT.Get(); }
    const Engine::PrefabPtr& CellTemplate() const { return cellTemplate; }
    Engine::Text* TextfieldWordToFind() const { return _textfieldWordToFind.Get(); }
    ShieldController* Shield() const { return _shieldController.Get(); }

private:
    Engine::Ref<Brambly::Library::Navigation::Panel> _gridPanel;
    Engine::Ref<Engine::RectTransform> _gridRT;
};

}
