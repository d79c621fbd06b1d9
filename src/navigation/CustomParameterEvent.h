/*
 * Defines an event that hands its listeners a shared CustomParameters bag.
 */
#pragma once

#include "engine/core/Event.h"
#include "navigation/CustomParameters.h"

#include <memory>

namespace Brambly::Library::Navigation {

class CustomParameterEvent : public Engine::Event<std::shared_ptr<CustomParameters>> {};

}
