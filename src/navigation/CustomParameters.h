#pragma once

#include "navigation/ParameterList.h"

namespace Brambly::Library::Navigation {

// A parameter bag for general use, without the navigation facts.
class CustomParameters : public ParameterList {
public:
    using ParameterList::ParameterList;
};

}
