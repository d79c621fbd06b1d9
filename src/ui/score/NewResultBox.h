#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class InputField;
class RectTransform;
class Text;
}

namespace Quillet::UI {

// The new result in the layout of the stored rows: its place, its points and the name being typed.
class NewResultBox : public Engine::Component {
public:
    Engine::Ref<Engine::Text> Place;
    Engine::Ref<Engine::Text> Score;
    Engine::Ref<Engine::InputField> NameInput;

    // Raised when the name input is selected; none without an input.
    Engine::Event<>* OnInputSelect() const;
    Engine::RectTransform* InputTransform() const;
};

}
