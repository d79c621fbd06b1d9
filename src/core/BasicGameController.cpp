/*
 * Sets the play flags; listeners of the initialized event find isInitialized true.
 */
#include "core/BasicGameController.h"

namespace Quillet::Games {

void BasicGameController::StartGame() { isStarted = true; }

void BasicGameController::InitGameFinished() {
    isInitialized = true;
    gameInitializedEvent.Invoke();
}

}
