#pragma once

#include <stdexcept>

namespace Brambly::Library::Navigation {

// A component was used without a link it needs.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
