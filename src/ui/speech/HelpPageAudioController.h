#pragma once

#include "engine/audio/AudioHandle.h"
#include "engine/core/Component.h"

#include <string>

namespace Engine {
class AudioManager;
}

namespace Quillet::UI {

// Speaks a help page's text while the page is shown: from the start each time it appears, and silenced
// when it goes.
class HelpPageAudioController : public Engine::Component {
public:
    std::string audioName;

    void Construct(Engine::AudioManager& audio) { _audio = &audio; }

    // From the start, over whatever prompt was speaking.
    void Speak();
    // Only this page's own instance: the next page may already be speaking.
    void Silence();

protected:
    void OnEnable() override { Speak(); }
    void OnDisable() override { Silence(); }

private:
    Engine::AudioManager* _audio = nullptr;
    Engine::AudioHandle _handle;
};

}
