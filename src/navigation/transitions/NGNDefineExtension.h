/*
 * Keeps its own copy of an extension record, so a derived action can read its settings after the
 * source record is gone; Act is left to derived classes.
 */
#pragma once

#include "navigation/transitions/ExtensionParameters.h"
#include "navigation/transitions/INGNTransitionExtension.h"

namespace Brambly::Library::Navigation {

// Base of the extension actions: holds the action's configuration.
class NGNDefineExtension : public INGNTransitionExtension {
public:
    explicit NGNDefineExtension(const ExtensionParameters& parameters) : _parameters(parameters) {}

    const ExtensionParameters& Parameters() const { return _parameters; }

private:
    ExtensionParameters _parameters;
};

}
