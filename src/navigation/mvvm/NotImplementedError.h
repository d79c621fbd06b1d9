#pragma once

#include <stdexcept>

namespace Brambly::Library::MVVM {

// A request the code does not handle (yet).
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}
