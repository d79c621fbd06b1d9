#pragma once

#include "navigation/transitions/NGNDefineExtension.h"

namespace Brambly::Library::Navigation {

// Moves the panel's object to the configured place among its siblings (0 is drawn first).
class NGNSetSiblingIndexExt final : public NGNDefineExtension {
public:
    static constexpr const char* INDEX_OUT_OF_RANGE =
        "Error: Can not set sibling index to a value higher than the number of silblings";

    using NGNDefineExtension::NGNDefineExtension;

    void Act(NGNPanel& panel) override;
};

}
