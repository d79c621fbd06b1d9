/*
 * Supplies an action that works only on the panel passed to it; its stored record is not read.
 */
#pragma once

#include "navigation/transitions/NGNDefineExtension.h"

namespace Brambly::Library::Navigation {

// Deactivates the panel's object.
class NGNSetInactiveExt final : public NGNDefineExtension {
public:
    using NGNDefineExtension::NGNDefineExtension;

    void Act(NGNPanel& panel) override;
};

}
