#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises onClick when a press and release land on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code, as the autoplayer's fallback does; ignored while not interactable.
    void Press();
};

}  // namespace Engine
