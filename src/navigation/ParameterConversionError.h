#pragma once

#include <stdexcept>

namespace Brambly::Library::Navigation {

// A bag value that cannot be turned into the requested type; the getters let it reach their caller.
class ParameterConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
