#pragma once

#include <stdexcept>

namespace Brambly::Library::MVVM {

// An object lacks a component an operation needs.
class MissingComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
