/*
 * Runs a headless application that tests advance frame by frame, and builds panels whose four show
 * and hide events are recorded as text. A test creates a panel, steps frames, and then compares
 * the event list or reads the panel's alpha, position and scale. Panels share one lazily created
 * parent, so their sibling indexes depend on the order of creation.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/transitions/NGNPanel.h"
#include "navigation/transitions/NGNTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TransitionTest {

using namespace Brambly::Library::Navigation;

// Frames of 0.1 s on a 1920 x 1080 canvas; transition panels run on game time.
class TransitionFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.1;
    static constexpr float WIDTH = 1920.0f;

    // The time scale is set through a static call, so a test that stopped time could otherwise
    // affect the next one.
    void SetUp() override { Engine::Time::SetTimeScale(1.0f); }

    // A panel with a canvas group under a shared parent; it starts (and settles) at the next frame.
    NGNPanel* MakePanel(std::vector<TweenParameters> tweens, std::vector<ExtensionParameters> extensions = {},
                        const std::string& name = "Panel") {
        Engine::GameObject* object = Engine::GameObject::Create(name, Parent());
        object->AddComponent<Engine::CanvasGroup>();
        auto* panel = object->AddComponent<NGNPanel>();
        // No frame is stepped in here, so a caller can still change fields such as isOpenOnStart
        // before the panel starts.
        panel->tweens = std::move(tweens);
        panel->extensions = std::move(extensions);
        Watch(*panel, name);
        return panel;
    }

    Engine::GameObject& Parent() {
        if (_parent == nullptr) _parent = Engine::GameObject::Create("Canvas");
        return *_parent;
    }

    // The name is captured by value because the listeners outlive this call. Entries read like
    // "Panel show started", which keeps several panels apart in one list.
    void Watch(NGNPanel& panel, const std::string& name) {
        _tokens.push_back(panel.ShowStarted().Add([this, name] { events.push_back(name + " show started"); }));
        _tokens.push_back(panel.ShowCompleted().Add([this, name] { events.push_back(name + " show completed"); }));
        _tokens.push_back(panel.HideStarted().Add([this, name] { events.push_back(name + " hide started"); }));
        _tokens.push_back(panel.HideCompleted().Add([this, name] { events.push_back(name + " hide completed"); }));
    }

    // With 0.1 s per frame a 0.4 s piece is still running after three frames; the tests step five
    // to be past its end.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }

    static float Alpha(const NGNPanel& panel) { return panel.GetComponent<Engine::CanvasGroup>()->alpha(); }
    static bool Interactable(const NGNPanel& panel) {
        return panel.GetComponent<Engine::CanvasGroup>()->interactable();
    }
    static float X(const NGNPanel& panel) { return panel.transform().anchoredPosition().x; }
    static float Scale(const NGNPanel& panel) { return panel.transform().localScale().x; }

    static TweenParameters Piece(TweenType type, float speed = 0.4f) {
        TweenParameters parameters;
        parameters.type = type;
        parameters.speed = speed;
        return parameters;
    }

    // Declared first, so it exists before anything that needs the engine and is destroyed after
    // the tokens, which are released in reverse order of declaration.
    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    std::vector<std::string> events;

private:
    // Null until the first call of Parent, which creates the canvas object and keeps it for the
    // rest of the test.
    Engine::GameObject* _parent = nullptr;
    std::vector<Engine::EventToken> _tokens;
};

using Events = std::vector<std::string>;

}
