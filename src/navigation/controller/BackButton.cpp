/*
 * Subscribes to the click of an engine button on the same object and hands each click to the
 * navigation's current screen, looking up a controller when none is linked.
 */
#include "navigation/controller/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "library/ioc/Container.h"
#include "navigation/controller/NavigationController.h"

namespace Brambly::Library::Navigation {

void BackButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add(this, &BackButton::OnBackButtonClicked);
}

void BackButton::OnDestroy() {
    // Must name the same object and method as Awake, or the handler stays registered after this
    // component is gone.
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Remove(this, &BackButton::OnBackButtonClicked);
}

void BackButton::OnBackButtonClicked() {
    if (!navigationController) navigationController = IoC::Container::Instance().Resolve<NavigationController>();
    NavigationController* controller = navigationController.Get();
    if (controller == nullptr) return;
    if (INavigationScreen* current = controller->CurrentScreen()) current->OnBackPressed();
}

}
