#pragma once

#include "games/bookworm/BookwormDesigns.h"
#include "games/bookworm/BookwormGame.h"
#include "games/shared/PlayGameController.h"

namespace Quillet::Games::Bookworm {

// The bookworm's side of the mini-game contract: sets the clock and forwards to the bookworm game.
class BookWormGameController : public Shared::PlayGameController<BookwormGame> {
public:
    BookWormGameController() : PlayGameController(DESIGN_GAME) {}
};

}
