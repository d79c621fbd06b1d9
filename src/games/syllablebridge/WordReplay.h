#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class AudioSource;
}

namespace Quillet::Games::SyllableBridge {

// A tap on the word's picture says the word again, for a child who did not catch it the first time.
class WordReplay : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::AudioSource> voice;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}
