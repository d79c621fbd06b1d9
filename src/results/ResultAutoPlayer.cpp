#include "results/ResultAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/ui/InputField.h"
#include "results/ResultScreenNavView.h"
#include "ui/score/NewResultBox.h"

namespace Quillet::Results {

namespace {

// A child reads the result before touching anything, and types at a child's pace.
constexpr double READ_SECONDS = 1.0;
constexpr double LETTER_SECONDS = 0.25;
constexpr double LOOK_SECONDS = 0.8;

Engine::Vec2 CenterOf(const Engine::RectTransform& rect) {
    const Engine::Vec3 center = rect.TransformPoint({rect.rect().center().x, rect.rect().center().y, 0.0f});
    return {center.x, center.y};
}

Engine::InputField* NameField(const ResultScreenNavView& view) {
    const UI::ResultPlacementHelperBase* helper = view.CurrentPlacementHelper();
    const UI::NewResultBox* box = helper ? helper->newResultBox.Get() : nullptr;
    return box ? box->NameInput.Get() : nullptr;
}

Engine::GameObject* HomeButton(const ResultScreenNavView& view) {
    Engine::RectTransform* box = view.resultBox.Get();
    Engine::RectTransform* home = box ? box->Find("Home") : nullptr;
    return home ? &home->gameObject() : nullptr;
}

}

void ResultAutoPlayer::Start() {
    if (auto* view = GetComponent<ResultScreenNavView>()) StartRoutine(Leave(*view));
}

Engine::Routine ResultAutoPlayer::Leave(ResultScreenNavView& view) {
    co_await Engine::WaitUntil([&view] { return view.IsRevealed(); });
    _phase = Phase::Typing;
    // The game's player may have been stopped mid-drag with its finger still down.
    _finger.Cancel(0);
    co_await Engine::WaitRealSeconds(READ_SECONDS);
    if (Engine::InputField* field = NameField(view)) {
        co_await _finger.ClickRoutine(CenterOf(field->transform()));
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
        for (std::size_t letters = field->text().size(); letters > 0; --letters) {
            _finger.KeyPress(Engine::KeyCode::Backspace);
            co_await Engine::NextFrame();
        }
        for (const char letter : std::string(NAME)) {
            _finger.Type(std::string(1, letter));
            co_await Engine::WaitRealSeconds(LETTER_SECONDS);
        }
        _phase = Phase::Typed;
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
        _finger.KeyPress(Engine::KeyCode::Return);
        co_await Engine::WaitRealSeconds(LOOK_SECONDS);
    }
    _phase = Phase::Typed;
    if (Engine::GameObject* home = HomeButton(view)) {
        co_await _finger.ClickRoutine(CenterOf(home->transform()));
    }
    _phase = Phase::Left;
}

}
