#pragma once

#include <string>

namespace Brambly::Library::Navigation {

// One configured text entry of a navigation command's bag.
struct StringKvp {
    std::string Key;
    std::string Value;
};

}
