#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"

namespace EngineTest {

// A headless application at fixed 1/60 s frames with a log capture, fresh for every test.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<Engine::Application>(Engine::ApplicationOptions::Headless()); }
    void TearDown() override { app.reset(); }

    Engine::LogCapture log;
    // Outlives the application, whose teardown still reports OnDisable / OnDestroy.
    std::vector<std::string> journal;
    std::unique_ptr<Engine::Application> app;
};

// Appends "<tag>.<Callback>" for every lifecycle callback to a shared journal.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* what) { _journal.push_back(_tag + "." + what); }

private:
    std::vector<std::string>& _journal;
    std::string _tag;
};

}  // namespace EngineTest
