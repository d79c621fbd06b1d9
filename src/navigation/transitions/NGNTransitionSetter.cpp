/*
 * Builds one transition from the two configured lists and hands the same instance to the panels it
 * finds. Creation has to come before the broadcast, and a newly created instance reaches the
 * panels only through the next broadcast.
 */
#include "navigation/transitions/NGNTransitionSetter.h"

#include "engine/core/GameObject.h"
#include "navigation/transitions/NGNPanel.h"
#include "navigation/transitions/NGNTransition.h"

namespace Brambly::Library::Navigation {

NGNTransitionSetter::NGNTransitionSetter(std::vector<TweenParameters> tweens_,
                                         std::vector<ExtensionParameters> extensions_)
    : tweens(std::move(tweens_)), extensions(std::move(extensions_)) {}

void NGNTransitionSetter::Awake() {
    CreateNew();
    BroadcastTransition();
}

void NGNTransitionSetter::CreateNew() { _transition = std::make_shared<NGNTransition>(tweens, extensions); }

void NGNTransitionSetter::BroadcastTransition() {
    for (NGNPanel* panel : Engine::Object::FindObjectsOfType<NGNPanel>(true)) panel->SetTransition(_transition);
}

}
