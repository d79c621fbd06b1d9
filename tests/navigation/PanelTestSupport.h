/*
 * Shared base for the panel tests. It points the main assets at the source tree, stops the game
 * clock, builds panels, and writes their show and hide events into one list in the order they
 * happen. SetUp and TearDown change global state in matching pairs, so a derived fixture with its
 * own SetUp or TearDown has to call these as well.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "navigation/Panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace PanelTest {

// Frames of 0.1 s; the game clock stands still (time scale 0) unless a test starts it, so everything that
// moves runs on real time.
class PanelFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.1;

    void SetUp() override {
        _previousRoot = Engine::Assets::Main().Root();
        Engine::Assets::Main().SetRoot(std::filesystem::path(QUILLET_SOURCE_DIR) / "assets");
        // Done after the root changes, here and in TearDown, so that defaults read under one root
        // are not used under the other.
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
        Engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::Assets::Main().SetRoot(_previousRoot);
        Brambly::Library::Navigation::Panel::ForgetDefaultSettings();
    }

    // A 200 x 100 panel of kind P with a canvas group, configured while its object is still inactive and
    // then activated (its first activation settles it) unless `activate` is false.
    template <class P>
    P* MakePanel(const std::function<void(P&)>& configure = {}, bool activate = true) {
        Engine::GameObject* object = Engine::GameObject::Create("Panel");
        object->SetActive(false);
        object->transform().SetSizeDelta({200.0f, 100.0f});
        object->AddComponent<Engine::CanvasGroup>();
        P* panel = object->AddComponent<P>();
        if (configure) configure(*panel);
        if (activate) object->SetActive(true);
        // Listening starts after the activation, so whatever the first activation raises does not
        // appear in `events`.
        Watch(*panel);
        return panel;
    }

    // The entries carry no panel name, so with two watched panels the list shows the order but not
    // which panel an event came from.
    void Watch(Brambly::Library::Navigation::Panel& panel) {
        _tokens.push_back(panel.ShowStarted().Add([this] { events.push_back("show started"); }));
        _tokens.push_back(panel.ShowCompleted().Add([this] { events.push_back("show completed"); }));
        _tokens.push_back(panel.HideStarted().Add([this] { events.push_back("hide started"); }));
        _tokens.push_back(panel.HideCompleted().Add([this] { events.push_back("hide completed"); }));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }

    // Needs a canvas group on the panel's object, as MakePanel adds it; the component is used
    // without a null check.
    static float Alpha(const Brambly::Library::Navigation::Panel& panel) {
        return panel.GetComponent<Engine::CanvasGroup>()->alpha();
    }
    static bool Active(const Brambly::Library::Navigation::Panel& panel) { return panel.gameObject().activeSelf(); }

    // Members are destroyed in reverse order, so the tokens below go first and the application
    // last, after everything that refers to its objects.
    Engine::Application app{Engine::ApplicationOptions::Headless(FRAME)};
    Engine::LogCapture log;
    std::vector<std::string> events;

private:
    std::filesystem::path _previousRoot;
    std::vector<Engine::EventToken> _tokens;
};

using Events = std::vector<std::string>;

}
