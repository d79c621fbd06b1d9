#pragma once

#include "engine/core/Ref.h"
#include "navigation/NavigationDirection.h"
#include "navigation/ParameterList.h"

#include <string_view>

namespace Brambly::Library::Navigation {

class INavigationScreen;

// The bag that travels with every navigation: the caller's entries plus the navigation facts, which the
// navigation controller writes on each forward navigation (back and detached ones set only the direction).
class NavigationParameters : public ParameterList {
public:
    using ParameterList::GetValue;
    using ParameterList::ParameterList;

    // GetValue<T>(key), or `overrideDefaultValue` when no entry matches or its value is null.
    template <class T>
    T GetValue(std::string_view key, T overrideDefaultValue) const {
        const ParameterValue* value = Find(key);
        return value && !value->IsNull() ? value->As<T>() : overrideDefaultValue;
    }

    Navigation::NavigationDirection NavigationDirection = Navigation::NavigationDirection::Forward;
    bool Animated = true;
    bool NewScreenIsRootScreen = true;
    Engine::Ref<INavigationScreen> LastScreen;
    Engine::Ref<INavigationScreen> NewScreen;
};

}
