#pragma once

#include <string_view>

namespace Brambly::Library::Navigation {

// An animation state machine driven by named parameters, as a panel animated by one needs it.
class IAnimationStateMachine {
public:
    virtual ~IAnimationStateMachine() = default;

    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
};

}
