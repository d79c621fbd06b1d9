/*
 * Shows the holder of one layout, hides the other and points the panel, grid and bands getters at
 * the chosen one, so Setup has to run before they are read.
 */
#include "games/wordgrid/WordGridGraphicTheme.h"

#include "engine/core/GameObject.h"
#include "games/wordgrid/FoundWordBands.h"
#include "navigation/Panel.h"

namespace Quillet::Games::WordGrid {

void WordGridGraphicTheme::Setup(int difficulty) {
    const bool large = difficulty == 2;
    if (_gridHolder_6x6) _gridHolder_6x6->gameObject().SetActive(large);
    if (_gridHolder_5x5) _gridHolder_5x5->gameObject().SetActive(!large);
    _gridPanel = large ? _gridPanel_6x6 : gridPanel_5x5;
    _gridRT = large ? _gridRT6x6 : _gridRT5x5;
    _bands = large ? _bands6x6 : _bands5x5;
}

}
