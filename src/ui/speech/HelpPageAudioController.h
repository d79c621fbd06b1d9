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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::AudioManager* _audio = nullptr;
    Engine::AudioHandle _handle;
};

}
