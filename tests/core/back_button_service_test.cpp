/*
 * Checks who hears the back button. Handler creates a helper on its own object and has it write
 * its name into a shared list when called; a test then presses back through the service and
 * compares the list. The press goes to a single handler, chosen by being active, then by priority,
 * then by being the newest. The last test sends the Escape key through the application's frame
 * loop instead of calling the service.
 */
#include "core/AndroidBackButtonService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quillet::Services::AndroidBackButtonHelper;
using Quillet::Services::AndroidBackButtonService;

class BackButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The helpers are never handed the service by the tests; the container is where it is
        // offered to them, so it is bound before the first one is made.
        app.Services().Bind(service);
        app.Scenes().RegisterScene("Menu", [](Engine::Scene&) {});
        app.Scenes().LoadScene("Menu");
        service.AttachTo(app);
    }

    // An inactive handler is added while active and switched off afterwards, so it stands for a
    // dialog that was there and got hidden.
    AndroidBackButtonHelper* Handler(const std::string& name, int priority, bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* helper = object->AddComponent<AndroidBackButtonHelper>();
        helper->priority = priority;
        helper->AndroidBackButtonPressed.Add(helper, [this, name] { heard.push_back(name); });
        object->SetActive(active);
        return helper;
    }

    // Made before the application, so the handlers it destroys last can still leave the service.
    AndroidBackButtonService service;
    Engine::Application app{Engine::ApplicationOptions::Headless(0.02)};
    Engine::InputSystem input{app};
    std::vector<std::string> heard;
};

// Each row builds its handlers in registration order and presses once: exactly the named one hears it.
TEST_F(BackButtonTest, OnePressReachesTheNewestActiveHandlerOfTheHighestPriority) {
    // The handlers are named h0, h1 and so on by their place in the row, and the expected list
    // uses these names.
    struct Row {
        const char* what;
        std::vector<std::pair<int, bool>> handlers;  // priority, active
        std::vector<std::string> heard;
    };
    // In the third row h0 and h1 share priority 3 and h1 is newer, so it wins; h2 is newer still,
    // but its priority of 0 rules it out before age counts.
    const Row rows[] = {
        {"higher priority wins", {{1, true}, {5, true}}, {"h1"}},
        {"higher priority wins when registered first", {{5, true}, {1, true}}, {"h0"}},
        {"equal priority: the newest", {{3, true}, {3, true}, {0, true}}, {"h1"}},
        {"an inactive dialog does not react", {{0, true}, {10, false}}, {"h0"}},
        {"all inactive: nothing", {{0, false}, {10, false}}, {}},
        {"no handlers: nothing", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<AndroidBackButtonHelper*> made;
        for (std::size_t i = 0; i < row.handlers.size(); ++i)
            made.push_back(Handler("h" + std::to_string(i), row.handlers[i].first, row.handlers[i].second));
        heard.clear();
        service.HandleBackButtonPress();
        EXPECT_EQ(heard, row.heard);
        // Destroyed at once, so that no handler of this row competes in the next.
        for (AndroidBackButtonHelper* helper : made) Engine::Object::DestroyImmediate(&helper->gameObject());
    }
}

TEST_F(BackButtonTest, ADestroyedHandlerIsNeverCalledAndAHandlerMayDestroyOthersMidDispatch) {
    Handler("screen", 0);
    AndroidBackButtonHelper* dialog = Handler("dialog", 10);
    Engine::Object::DestroyImmediate(&dialog->gameObject());
    service.HandleBackButtonPress();
    EXPECT_EQ(heard, std::vector<std::string>{"screen"});

    // A dialog that closes itself and the dialog under it on back: the press ends with it, and the next
    // one reaches the screen.
    AndroidBackButtonHelper* lower = Handler("lower", 10);
    AndroidBackButtonHelper* upper = Handler("upper", 20);
    // A second listener beside the one that records the name. It destroys the object whose event
    // is just being raised, so the dispatch must not rely on the helper or on its list of handlers
    // afterwards.
    upper->AndroidBackButtonPressed.Add(this, [lower, upper] {
        Engine::Object::DestroyImmediate(&lower->gameObject());
        Engine::Object::DestroyImmediate(&upper->gameObject());
    });
    heard.clear();
    service.HandleBackButtonPress();
    service.HandleBackButtonPress();
    // The first press ends with "upper", though "lower" and "screen" were waiting behind it. By
    // the second press both dialogs are gone and priority 0 is the highest left.
    EXPECT_EQ(heard, (std::vector<std::string>{"upper", "screen"}));
}

TEST_F(BackButtonTest, EscapeIsReadOncePerPressAndTheOnScreenButtonDispatchesTheSameWay) {
    Handler("screen", 0);
    Engine::InputSimulator keys;
    keys.KeyPress(Engine::KeyCode::Escape);
    // Two frames for one key press: the second must not report it again.
    app.Step();
    app.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"screen"});
    service.HandleBackButtonPressFromUI();
    EXPECT_EQ(heard, (std::vector<std::string>{"screen", "screen"}));
}

}
