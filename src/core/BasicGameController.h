#pragma once

#include "core/AbstractGameController.h"

namespace Quillet::Games {

// Base of the games that build their own look.
class BasicGameController : public AbstractGameController {
public:
    void StartGame() override;

protected:
    void InitGameFinished() override;
};

}
