/*
 * Drives the result screen with a simulated finger in one coroutine, started in Start and waiting
 * on real time. The steps run strictly in order, and _phase tells an observer how far they are.
 * Missing parts are skipped: without a name field it goes on to the home button, and without that
 * it still ends in Left.
 */
#include "results/ResultAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/ui/InputField.h"
#include "results/ResultScreenNavView.h"
#include "ui/score/NewResultBox.h"

#include <cctype>

namespace Quillet::Results {

namespace {

// A child reads the result before touching anything, and types at a child's pace.
constexpr double READ_SECONDS = 2.5;
constexpr double LETTER_SECONDS = 0.25;
constexpr double LOOK_SECONDS = 0.8;
constexpr const char* DELETE_KEY = "Löschen";
constexpr const char* DONE_KEY = "Fertig";

// rect() is in the element's own space, so its centre is transformed first; that also holds for a
// pivot that isn't in the middle.
Engine::Vec2 CenterOf(const Engine::RectTransform& rect) {
    const Engine::Vec3 center = rect.TransformPoint({rect.rect().center().x, rect.rect().center().y, 0.0f});
    return {center.x, center.y};
}

Engine::InputField* NameField(const ResultScreenNavView& view) {
    const Results::ResultPlacementHelperBase* helper = view.CurrentPlacementHelper();
    const UI::NewResultBox* box = helper ? helper->newResultBox.Get() : nullptr;
    return box ? box->NameInput.Get() : nullptr;
}

// Found by its object name, so renaming "Home" in the result box would leave the player on the
// screen.
Engine::GameObject* HomeButton(const ResultScreenNavView& view) {
    Engine::RectTransform* box = view.resultBox.Get();
    Engine::RectTransform* home = box ? box->Find("Home") : nullptr;
    return home ? &home->gameObject() : nullptr;
}

}

void ResultAutoPlayer::Start() {
    if (auto* view = GetComponent<ResultScreenNavView>()) StartRoutine(Leave(*view));
}

// Takes the view by reference across many waits, so the view must live as long as the routine.
Engine::Routine ResultAutoPlayer::Leave(ResultScreenNavView& view) {
    co_await Engine::WaitUntil([&view] { return view.IsRevealed(); });
    _phase = Phase::Reading;
    // The game's player may have been stopped mid-drag with its finger still down.
    _finger.Cancel(0);
    co_await Engine::WaitRealSeconds(READ_SECONDS);
    _phase = Phase::Typing;
    if (Engine::InputField* field = NameField(view)) {
        co_await _finger.ClickRoutine(CenterOf(field->transform()));
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
        // The app's keyboard where the screen has none of its own, the keys of a real one otherwise.
        auto* keyboard = view.GetComponentInChildren<Engine::OnScreenKeyboard>();
        // Asked once, after the pause that gives the keyboard time to open; both loops and the
        // closing step rely on this one answer.
        const bool onScreen = keyboard && keyboard->IsOpen();
        // The length is read once, so the loop ends whatever the field does. It counts bytes, so a
        // name with multi-byte letters gets more presses than it has letters.
        for (std::size_t letters = field->text().size(); letters > 0; --letters) {
            if (Engine::GameObject* key = onScreen ? keyboard->KeyLabelled(DELETE_KEY) : nullptr)
                co_await _finger.ClickRoutine(CenterOf(key->transform()));
            else
                _finger.KeyPress(Engine::KeyCode::Backspace);
            co_await Engine::NextFrame();
        }
        for (const char letter : std::string(NAME)) {
            const std::string capital(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
            if (Engine::GameObject* key = onScreen ? keyboard->KeyLabelled(capital) : nullptr)
                co_await _finger.ClickRoutine(CenterOf(key->transform()));
            else
                _finger.Type(std::string(1, letter));
            co_await Engine::WaitRealSeconds(LETTER_SECONDS);
        }
        _phase = Phase::Typed;
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
        if (Engine::GameObject* done = onScreen ? keyboard->KeyLabelled(DONE_KEY) : nullptr)
            co_await _finger.ClickRoutine(CenterOf(done->transform()));
        else
            _finger.KeyPress(Engine::KeyCode::Return);
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
    }
    // Set again for the path without a name field, which comes here straight from Typing.
    _phase = Phase::Typed;
    if (Engine::GameObject* home = HomeButton(view)) {
        co_await _finger.ClickRoutine(CenterOf(home->transform()));
    }
    _phase = Phase::Left;
}

}
