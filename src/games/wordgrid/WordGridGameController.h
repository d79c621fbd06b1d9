#pragma once

#include "games/shared/PlayGameController.h"
#include "games/wordgrid/WordGridDesigns.h"
#include "games/wordgrid/WordGridGame.h"

namespace Quillet::Games::WordGrid {

// The word grid's side of the mini-game contract: sets the clock and forwards to the grid game.
class WordGridGameController : public Shared::PlayGameController<WordGridGame> {
public:
    WordGridGameController() : PlayGameController(DESIGN_GAME) {}
};

}
