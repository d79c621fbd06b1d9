#pragma once

#include "engine/core/Component.h"
#include "engine/input/InputSimulator.h"

#include <string>

namespace Quillet::Results {

class ResultScreenNavView;

// Leaves the result screen of an autoplayed run as a child does, through the real input path: once the
// content is shown it lifts the game's finger, taps the name field, clears it, types a name letter by
// letter, closes the keyboard and taps home. Added beside the result screen's view.
class ResultAutoPlayer : public Engine::Component {
public:
    static constexpr const char* NAME = "Mia";

    // Waiting for the content; Reading it (the piece on its way); Typing the name; Typed; Left through home.
    enum class Phase { Waiting, Reading, Typing, Typed, Left };
    Phase phase() const { return _phase; }

protected:
    void Start() override;

private:
    Engine::Routine Leave(ResultScreenNavView& view);

    Engine::InputSimulator _finger{0};
    Phase _phase = Phase::Waiting;
};

}
