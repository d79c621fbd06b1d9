/*
 * A scriptable game controller for the service tests: set-up, start and resume go through the base
 * class and are counted, and points are reported when the test asks for them.
 */
#pragma once

#include "core/BasicGameController.h"

#include <cstdint>

namespace QuilletTest {

// A mini-game that sets itself up at once and reports what the test tells it to.
class TestMiniGame : public Quillet::Games::BasicGameController {
public:
    void InitGame(std::shared_ptr<Quillet::GameInfo> info) override {
        BasicGameController::InitGame(std::move(info));
        ++initCalls;
        ReportReady();
    }
    void StartGame() override {
        BasicGameController::StartGame();
        ++startCalls;
    }
    // Unlike the other overrides it leaves the base class out and only counts.
    void FinishGame() override { ++finishCalls; }
    void ResumeGame() override {
        BasicGameController::ResumeGame();
        ++resumeCalls;
    }

    void Points(std::int32_t change) { ReportPoints(change); }
    void PointsAt(std::int32_t change, Engine::Vec3 where) { ReportPoints(change, where); }

    int initCalls = 0;
    int startCalls = 0;
    int finishCalls = 0;
    int resumeCalls = 0;
};

}
