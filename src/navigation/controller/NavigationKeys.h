#pragma once

namespace Brambly::Library::Navigation::NavigationKeys {

// Bag entries written and read by the navigation itself.
inline constexpr const char* SCREEN_STACK = "ScreenStack";
inline constexpr const char* TARGET_SCREEN = "targetScreen";
inline constexpr const char* NAVIGATION_SCREEN = "NavigationScreen";
inline constexpr const char* CUSTOM_SHOW = "customShow";
inline constexpr const char* CUSTOM_HIDE = "customHide";

}
