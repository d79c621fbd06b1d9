/*
 * Supplies a headless engine, screens with a choice of panel and a controller for navigation
 * tests, and records what happens as a list of strings. A screen made here carries a view that
 * writes its callbacks into that list, and the show and hide signals of its panel go into the same
 * list, so their relative order can be compared as one sequence. Tests make screens first and then
 * usually a controller, whose first frame is run and whose start-up events are dropped.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "library/ioc/Container.h"
#include "navigation/PanelFadeAlpha.h"
#include "navigation/controller/NavigationController.h"
#include "navigation/controller/NavigationScreen.h"
#include "navigation/controller/NavigationViewBase.h"
#include "navigation/transitions/NGNPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NavigationTest {

using namespace Brambly::Library::Navigation;
using Events = std::vector<std::string>;

class ScreenViewModel : public Brambly::Library::MVVM::ViewModelBase {};

// Writes "<screen> <callback>" into the fixture's event list and keeps the bag it heard last.
class RecordingView : public NavigationViewBase<ScreenViewModel> {
public:
    using NavigationViewBase<ScreenViewModel>::ViewModelUpdated;
    void ViewModelUpdated() override {}

    void OnNavigatedTo(NavigationBag bag) override { Record("to", bag); }
    void OnNavigatedToComplete(NavigationBag bag) override { Record("to complete", bag); }
    void OnNavigatedFrom(NavigationBag bag) override { Record("from", bag); }
    void OnNavigatedFromComplete(NavigationBag bag) override { Record("from complete", bag); }
    // Noted before the base class acts, so that anything the base sets off is listed after it.
    void OnBackPressed() override {
        Record("back pressed", nullptr);
        NavigationViewBase<ScreenViewModel>::OnBackPressed();
    }

    std::vector<std::string>* events = nullptr;
    NavigationBag lastBag;
    // A copy taken during the "to" callback. The bag is shared and can gain entries later, for
    // example when the covered screen closes, so reading the keys from lastBag afterwards could
    // give a longer list.
    std::vector<std::string> keysWhenNavigatedTo;

private:
    // Needs events to be set before a callback arrives; MakeScreen does that while the object is
    // inactive. A null bag leaves lastBag as it was, so lastBag may stem from an earlier callback
    // than the last one listed.
    void Record(const char* what, const NavigationBag& bag) {
        events->push_back(gameObject().name() + " " + what);
        if (bag) lastBag = bag;
        if (bag && std::string(what) == "to") keysWhenNavigatedTo = bag->Keys();
    }
};

// Chooses how MakeScreen equips a screen, and with that whether completion callbacks fall inside
// the navigation call or some frames later.
enum class PanelKind {
    Instant,   // completes inside Show and Hide
    Animated,  // fades over 0.4 s of real time
    Transition,
    None,
};

// Frames of 0.1 s. Screens live under one canvas; the controller starts on the first screen made.
class NavigationFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.1;

    void TearDown() override { Brambly::Library::IoC::Container::Reset(); }

    NavigationScreen* MakeScreen(const std::string& name, PanelKind kind = PanelKind::Animated) {
        // Built asleep and then woken, as a template is instantiated.
        Engine::GameObject* object = Engine::GameObject::Create(name, Canvas());
        object->SetActive(false);
        object->AddComponent<Engine::CanvasGroup>();
        IPanel* panel = nullptr;
        if (kind == PanelKind::Instant || kind == PanelKind::Animated) {
            auto* fade = object->AddComponent<PanelFadeAlpha>();
            // At 0.1 s a frame, 0.4 s takes four frames, which is why tests step five to see a
            // fade finished.
            fade->SetTweenTimeOverride(kind == PanelKind::Instant ? 0.0f : 0.4f);
            fade->SetOverrideTweenTime(true);
            panel = fade;
        } else if (kind == PanelKind::Transition) {
            auto* ngn = object->AddComponent<NGNPanel>();
            TweenParameters fade;
            fade.type = TweenType::AlphaFade;
            ngn->tweens = {fade};
            panel = ngn;
        }
        auto* screen = object->AddComponent<NavigationScreen>();
        auto* view = object->AddComponent<RecordingView>();
        view->events = &events;
        object->SetActive(true);
        // With PanelKind::None panel is null, so such a screen adds no show or hide entries. The
        // handlers copy name because the parameter is a reference that may be gone when they run.
        if (panel != nullptr) {
            _tokens.push_back(panel->ShowStarted().Add([this, name] { events.push_back(name + " show started"); }));
            _tokens.push_back(panel->HideStarted().Add([this, name] { events.push_back(name + " hide started"); }));
        }
        return screen;
    }

    // A controller that shows `start` when it starts; runs that first frame.
    NavigationController* MakeController(NavigationScreen* start, bool movePanelToTopOnShow = false) {
        auto* controller = Engine::GameObject::Create("Navigation")->AddComponent<NavigationController>();
        controller->startScreen = start;
        controller->movePanelToTopOnShow = movePanelToTopOnShow;
        // The start screen is navigated to in this frame. Clearing the list afterwards lets a
        // test's expected events begin with its own first navigation.
        app.Step();
        events.clear();
        return controller;
    }

    // Destroys every screen and controller made so far.
    void ClearScene() {
        // The roots are held in a list of their own while they are destroyed. The cached canvas is
        // among them and has to be forgotten below, or the next MakeScreen would put its screen
        // under a destroyed object.
        const std::vector<Engine::GameObject*> roots = app.Scenes().GetActiveScene()->GetRootGameObjects();
        for (Engine::GameObject* root : roots) Engine::Object::Destroy(root);
        app.Step();
        _canvas = nullptr;
        events.clear();
    }

    Engine::GameObject& Canvas() {
        if (_canvas == nullptr) _canvas = Engine::GameObject::Create("Canvas");
        return *_canvas;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }

    static RecordingView& View(NavigationScreen* screen) { return *screen->GetComponent<RecordingView>(); }
    // Needs a screen that has a panel; one made with PanelKind::None has none to ask.
    static bool PanelOpen(NavigationScreen* screen) { return screen->Panel()->IsOpen(); }

    // Lists the root first and the current screen last, as plain pointers that can be compared
    // with an expected list in one check.
    static std::vector<INavigationScreen*> Stack(const NavigationController& controller) {
        std::vector<INavigationScreen*> screens;
        for (const auto& screen : controller.CurrentStack()) screens.push_back(screen.Get());
        return screens;
    }

    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    Events events;

private:
    Engine::GameObject* _canvas = nullptr;
    std::vector<Engine::EventToken> _tokens;
};

}
