#pragma once

#include "core/GameInfo.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vec3.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "games/shared/GameEntry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuilletTest {

// One game's scene in a headless application with the packed assets and the audio list, as the program
// registers it from the game's entry; the test plays the controller itself, without the game service.
template <class Controller>
class GameSceneFixture : public ::testing::Test {
protected:
    explicit GameSceneFixture(Quillet::Games::GameEntry game, double step = 0.05)
        : entry(std::move(game)), app{Engine::ApplicationOptions::Headless(step)} {
        audio.MakeMain();
        const std::filesystem::path assets = Engine::Assets::Main().Root();
        audio.LoadItems((assets / "Audio" / "AudioItems.json").string(), assets.string());
        if (entry.registerDesigns) entry.registerDesigns(Engine::Assets::Main().Prefabs());
        app.Scenes().RegisterScene(entry.id, entry.buildScene);
    }

    // Loads the scene (anew) and finds its controller; its points and its pending start are recorded.
    Controller* LoadScene() {
        app.Scenes().LoadScene(entry.id);
        controller = Engine::Object::FindObjectOfType<Controller>();
        if (!controller) return nullptr;
        controller->scoreChangedAtPositionEvent.Add(this, [this](std::int32_t change, Engine::Vec3 at) {
            points.push_back(change);
            positions.push_back(at);
        });
        controller->scoreChangedEvent.Add(this, [this](std::int32_t change) { points.push_back(change); });
        controller->gamePendingStartEvent.Add(this, [this] { pending = true; });
        return controller;
    }

    // A record of the game with the one difficulty `difficulty` selected and the graphic design `design`.
    std::shared_ptr<Quillet::GameInfo> Record(int difficulty, const std::string& design, float seconds = 100.0f) const {
        auto info = std::make_shared<Quillet::GameInfo>();
        info->id = entry.id;
        info->difficulties = {Quillet::GameDifficulty{difficulty, "Stufe " + std::to_string(difficulty), seconds}};
        info->SelectedDifficulty = info->difficulties.front();
        info->SelectedGraphicDesign = Quillet::GameGraphicDesign{design, ""};
        return info;
    }

    // Sets the controller up for the record and starts it, as the game service does after the countdown.
    void Play(std::shared_ptr<Quillet::GameInfo> info, bool start = true) {
        controller->InitGame(std::move(info));
        if (start) controller->StartGame();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) app.Step();
    }

    Quillet::Games::GameEntry entry;
    // Made before the scene, which plays through it, and gone after it.
    Engine::AudioManager audio;
    Engine::Application app;
    Engine::InputSystem input{app};
    Engine::InputSimulator finger{0};
    Engine::LogCapture log;
    Controller* controller = nullptr;
    std::vector<std::int32_t> points;
    std::vector<Engine::Vec3> positions;
    bool pending = false;
};

}
