#pragma once

namespace Brambly::Library::Navigation {

// The keys the navigation library and the app agree on; their value types are fixed.
struct ParameterKeys {
    // The target screen of a forward navigation that leaves a current screen.
    static constexpr const char* TARGET_SCREEN = "targetScreen";
    // The screens of the stack before the navigation, top first.
    static constexpr const char* SCREEN_STACK = "ScreenStack";
    // The screen opened or closed with the bag; one entry per open or close.
    static constexpr const char* NAVIGATION_SCREEN = "NavigationScreen";
    // One-off transitions for a transition panel's show and hide.
    static constexpr const char* CUSTOM_SHOW = "customShow";
    static constexpr const char* CUSTOM_HIDE = "customHide";
    // A GameInfo record for the per-game highscore screen.
    static constexpr const char* GAME_INFO = "gameinfo";
    // A 32-bit puzzle id for the puzzle screen.
    static constexpr const char* PUZZLE_ID = "PUZZLE_ID";
    // A truth value: the difficulty dialog opened from the pause menu hides its buttons when true.
    static constexpr const char* HIDE_BUTTONS = "HIDE_BUTTONS";
};

}
