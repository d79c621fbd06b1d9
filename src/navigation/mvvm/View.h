#pragma once

#include "engine/core/Component.h"
#include "navigation/mvvm/IView.h"

namespace Brambly::Library::MVVM {

// A view as a scene component.
class View : public Engine::Component, public IView {};

}
