/*
 * Pushes hand-made SDL events into the SDL queue, lets the pump translate them and inspects the
 * resulting engine events before any input system uses them. Both the SDL queue and the one in
 * Input are global, so the fixture empties them first; otherwise the exact counts in the tests
 * would not hold. Quit is the exception: it comes out through a callback of the pump.
 */
#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>
#include <vector>

namespace {

using namespace Engine;

// Real SDL events through the pump, on the dummy video driver: a 960 x 540 window over the
// 1920 x 1080 root rect, so one pixel is two canvas units and y turns upwards.
class SdlEventPumpTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the video system starts. The final 0 keeps a driver that is already
        // set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("Test", 0, 0, 960, 540, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Creating a window can queue events of its own, which would mix with those of the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::TakeQueued();
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when there may be no window.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Input::Reset();
    }

    // Takes the vector by value because SDL_PushEvent wants a pointer to a mutable event.
    // TakeQueued also empties the queue, so a result holds only this call's events.
    std::vector<InputEvent> Pump(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        pump.Poll(eventSystem);
        return Input::TakeQueued();
    }
    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    SDL_Event Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        return event;
    }

    Application app{ApplicationOptions::Headless()};
    SDL_Window* window = nullptr;
    SdlEventPump pump;
    EventSystem eventSystem;
};

TEST_F(SdlEventPumpTest, MouseAndFingersArriveInCanvasUnits) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = SDL_GetWindowID(window);
    finger.tfinger.fingerId = 987654;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    // The mouse is in pixels from the top: 480 * 2 = 960 and (540 - 135) * 2 = 810. The finger is
    // in fractions of the window: 0.25 * 1920 = 480 and (1 - 0.75) * 1080 = 270.
    std::vector<InputEvent> events = Pump({Mouse(SDL_MOUSEBUTTONDOWN, 480, 135), finger});
    ASSERT_EQ(events.size(), 2u);
    // std::get throws if the event is of another kind, so it checks the type as well.
    const auto& press = std::get<PointerInput>(events[0]);
    EXPECT_EQ(press.action, PointerAction::Down);
    EXPECT_EQ(press.pointerId, -1);
    EXPECT_EQ(press.position, Vec2(960, 810));
    const auto& touch = std::get<PointerInput>(events[1]);
    // SDL finger ids are arbitrary numbers; the pump maps the first finger to 0, while the mouse
    // has -1.
    EXPECT_EQ(touch.pointerId, 0);
    EXPECT_EQ(touch.position, Vec2(480, 270));
}

TEST_F(SdlEventPumpTest, KeysTextAndFocusBecomeInputEvents) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ü", sizeof(text.text.text));
    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDLK_AC_BACK is the back button on Android. It has to arrive as Escape, so game code needs
    // to handle one key only.
    std::vector<InputEvent> events = Pump({Key(SDLK_ESCAPE), Key(SDLK_AC_BACK), Key(SDLK_BACKSPACE), text, blur});
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(std::get<KeyInput>(events[0]).key, KeyCode::Escape);
    EXPECT_EQ(std::get<KeyInput>(events[1]).key, KeyCode::Escape);
    EXPECT_EQ(std::get<KeyInput>(events[2]).key, KeyCode::Backspace);
    EXPECT_EQ(std::get<TextInput>(events[3]).utf8, "ü");
    EXPECT_FALSE(std::get<FocusInput>(events[4]).focused);
}

TEST_F(SdlEventPumpTest, ClosingTheWindowAsksToQuit) {
    int asked = 0;
    pump.quitRequested.Add(this, [&] { ++asked; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Pump({quit});
    EXPECT_EQ(asked, 1);
}

}
