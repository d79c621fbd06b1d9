/*
 * Drains SDL's event queue once per frame and translates it into engine events on Input's queue,
 * with positions in canvas units. WindowMapping does the conversion, and _fingers maps SDL's
 * finger ids to the small pointer ids used elsewhere. Quit and resize requests do not go through
 * the queue but are raised at once, during Poll. SetTextInput is the way back: it tells SDL
 * whether a text field wants typed text.
 */
#include "engine/input/SdlEventPump.h"

#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Display.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
    // Relies on A to Z and Alpha0 to Alpha9 standing in unbroken order in KeyCode: SDLK_c is 2
    // past SDLK_a and so becomes KeyCode::C. Inserting another key among them would shift the
    // result.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        // The back key of a phone is treated as Escape from here on.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            // Poll drops keys that map to None, so they never reach the queue.
            return KeyCode::None;
    }
}

int MouseButtonPointer(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return -1;
        case SDL_BUTTON_RIGHT:
            return -2;
        case SDL_BUTTON_MIDDLE:
            return -3;
        default:
            // Zero means no known button; it cannot clash with a real result, as mouse pointers
            // are negative.
            return 0;
    }
}

// Window coordinates (y down) to canvas units (y up): through the display's scaler when one draws,
// otherwise straight onto the application's root rect.
struct WindowMapping {
    // Both sizes start at 1 and are replaced only by positive ones, so the divisions in ToCanvas
    // hold even when no window is found.
    float width = 1;
    float height = 1;

    static WindowMapping Of(Uint32 windowId) {
        WindowMapping mapping;
        int w = 0, h = 0;
        // An event without a window id falls back to the window under the mouse.
        if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : SDL_GetMouseFocus())
            SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            mapping.width = static_cast<float>(w);
            mapping.height = static_cast<float>(h);
        }
        return mapping;
    }
    // The size in pixels of what is drawn, which can exceed the window's size on high-density
    // screens. Without a display the two are taken as equal.
    PixelSize Output() const {
        Display* display = Display::Current();
        return display ? display->renderer().OutputSize()
                       : PixelSize{static_cast<int>(width), static_cast<int>(height)};
    }
    Vec2 ToCanvas(float x, float y) const {
        PixelSize output = Output();
        // Scales window coordinates to output pixels: in a window 800 wide with an output of 1600,
        // x = 200 becomes 400.
        Vec2 pixel{x * static_cast<float>(output.width) / width, y * static_cast<float>(output.height) / height};
        if (Display* display = Display::Current()) return display->ScreenToCanvas(pixel);
        Vec2 root = Application::HasCurrent() ? Application::Current().rootRect().size() : Vec2(width, height);
        // Without a display, pixels equal window coordinates, so only the root's scale and the
        // flip of y remain. With a window height of 600 and a root height of 1200, y = 150 gives
        // (600 - 150) * 1200 / 600 = 900.
        return {pixel.x * root.x / width, (height - pixel.y) * root.y / height};
    }
};

}

SdlEventPump::SdlEventPump() {
    // Touch and mouse arrive as their own events; synthesised copies would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Text input stays off until a field has the focus, so ordinary key presses produce no text
    // events before that.
    SDL_StopTextInput();
    Input::SetPlatformKeyboard(SDL_HasScreenKeyboardSupport() == SDL_TRUE);
}

// Gives the index of a known finger, or assigns one if this is a press. A move or lift of an
// unknown finger yields -1, which Poll skips.
int SdlEventPump::FingerIndex(int64_t fingerId, bool pressed) {
    auto found = _fingers.find(fingerId);
    if (found != _fingers.end()) return found->second;
    if (!pressed) return -1;
    // The lowest free index, so fingers keep small stable ids while they are down.
    int index = 0;
    // If fingers 0 and 1 are down and 0 lifts, the next one to land gets 0 again, while the other
    // keeps 1.
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& entry) { return entry.second == index; }))
        ++index;
    _fingers[fingerId] = index;
    return index;
}

void SdlEventPump::Poll(EventSystem& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested.Invoke();
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL derives from touches are dropped here, as the finger
                // events already report them.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // Movement is always reported for pointer -1, whichever button is held.
                Input::Queue(PointerInput{
                    PointerAction::Move, -1,
                    WindowMapping::Of(event.motion.windowID)
                        .ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int pointer = MouseButtonPointer(event.button.button);
                if (event.button.which == SDL_TOUCH_MOUSEID || pointer == 0) break;
                Input::Queue(PointerInput{
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, pointer,
                    WindowMapping::Of(event.button.windowID)
                        .ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a Down may assign a new index.
                int finger = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
                if (finger < 0) break;
                WindowMapping mapping = WindowMapping::Of(event.tfinger.windowID);
                PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                       : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                    : PointerAction::Move;
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // its size first: 0.5 in a window 800 wide is x = 400.
                Input::Queue(
                    PointerInput{action, finger,
                                 mapping.ToCanvas(event.tfinger.x * mapping.width, event.tfinger.y * mapping.height)});
                // Freed only after the Up has been queued with this index, so that the next finger
                // can take it.
                if (action == PointerAction::Up) _fingers.erase(event.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode key = ToKeyCode(event.key.keysym.sym);
                // Key repeats are passed on as further downs; Input sorts them out for polling,
                // while text fields act on each.
                if (key != KeyCode::None) Input::Queue(KeyInput{key, event.type == SDL_KEYDOWN});
                break;
            }
            case SDL_TEXTINPUT:
                // The text is copied into a string here, because the next SDL_PollEvent overwrites
                // the event.
                Input::Queue(TextInput{event.text.text});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Queue(FocusInput{false});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Queue(FocusInput{true});
                // SDL sends this for size changes made by the user and by the program alike.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    resized.Invoke(event.window.data1, event.window.data2);
                break;
            default:
                break;
        }
    }
    // Set after the loop, so a resize handled above is already counted, and before InputSystem
    // dispatches the queued pointers.
    if (Display* display = Display::Current())
        events.SetScreenScale(display->ScaleFactor(), static_cast<float>(display->renderer().OutputSize().height));
}

void SdlEventPump::SetTextInput(bool enabled) {
    // Called every frame, so SDL is bothered only when the wish changes. On phones, starting text
    // input also brings up the system keyboard.
    if (enabled == _textInput) return;
    _textInput = enabled;
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

}
