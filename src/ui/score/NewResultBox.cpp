/*
 * Gives access to the name input's selection event and transform, and answers null for both while
 * no input is set, so callers must check.
 */
#include "ui/score/NewResultBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"

namespace Quillet::UI {

Engine::Event<>* NewResultBox::OnInputSelect() const { return NameInput ? &NameInput->onSelect : nullptr; }

Engine::RectTransform* NewResultBox::InputTransform() const {
    return NameInput ? &NameInput->gameObject().transform() : nullptr;
}

}
