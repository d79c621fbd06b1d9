#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Quillet::Games::SyllableBridge {

// Shows the word's syllables after an answer and claps them: each one lights up in turn with a clap, so
// the child hears and sees how the word splits.
class SyllableClaps : public Engine::Component {
public:
    static constexpr float CLAP_INTERVAL = 0.4f;
    static constexpr float FADE_TIME = 0.2f;
    static constexpr const char* CLAP_SOUND = "clap";

    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Color litColour = Engine::Color::FromBytes(0xFF, 0x8A, 0x1F);
    Engine::Color dimColour = Engine::Color::FromBytes(0x3D, 0x2C, 0x4F);

    // Seconds the whole show takes for `count` syllables.
    static float Duration(std::size_t count);
    void Show(std::vector<std::string> syllables);
    void Hide();
    int Claps() const { return _claps; }

    // The label's rich text with syllable `lit` (none when out of range) in the lit colour.
    std::string Markup(std::size_t lit) const;

protected:
    void Awake() override;

private:
    Engine::Routine Clap();

    std::vector<std::string> _syllables;
    int _claps = 0;
    Engine::RoutineHandle _routine;
};

}
