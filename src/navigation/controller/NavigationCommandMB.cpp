/*
 * Turns settings made in the scene into a parameter bag and a call on the linked controller, which
 * reads the target and flags back from this command.
 */
#include "navigation/controller/NavigationCommandMB.h"

#include "engine/core/GameObject.h"
#include "navigation/controller/MissingReferenceError.h"
#include "navigation/controller/NavigationController.h"

namespace Brambly::Library::Navigation {

NavigationBag NavigationCommandMB::GetNavigationParameters() const {
    auto bag = std::make_shared<NavigationParameters>();
    for (const StringKvp& pair : navigationParameters) bag->Add(pair.Key, ParameterValue(pair.Value));
    return bag;
}

void NavigationCommandMB::NavigateTo() {
    // Get also gives null once the linked controller is destroyed.
    NavigationController* controller = navigationController.Get();
    if (controller == nullptr) throw MissingReferenceError(NOT_LINKED + gameObject().name() + "!");
    controller->NavigateTo(*this);
}

}
