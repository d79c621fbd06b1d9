#pragma once

#include "navigation/transitions/ExtensionParameters.h"
#include "navigation/transitions/INGNTransitionExtension.h"
#include "navigation/transitions/INGNTransitionTween.h"
#include "navigation/transitions/TweenParameters.h"

#include <map>
#include <memory>
#include <vector>

namespace Brambly::Library::Navigation {

using TransitionTweens = std::vector<std::shared_ptr<INGNTransitionTween>>;
using TransitionExtensions = std::map<ExtensionTrigger, std::vector<std::shared_ptr<INGNTransitionExtension>>>;

// Turns configuration records into transition pieces, in configuration order.
class NGNComponentCreator {
public:
    // One piece per record; records of type None are skipped.
    static TransitionTweens CreateTweeningObjects(const std::vector<TweenParameters>& parameters);
    // Every record makes sure its trigger has a list; all but None then append their action to it.
    static TransitionExtensions CreateExtensionObjects(const std::vector<ExtensionParameters>& parameters);
};

}
