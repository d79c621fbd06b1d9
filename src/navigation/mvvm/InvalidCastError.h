#pragma once

#include <stdexcept>

namespace Brambly::Library::MVVM {

// A value is not of the type an operation needs.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
