#pragma once

#include "engine/core/Event.h"
#include "navigation/NavigationParameters.h"

#include <memory>

namespace Brambly::Library::Navigation {

// Listeners receive the bag of a navigation; they are added and removed by (object, method).
class ParameterEvent : public Engine::Event<std::shared_ptr<NavigationParameters>> {};

}
