/*
 * Keeps one settings object alive across scenes and applies its values to input, frame rate and
 * logging. The first instance to wake registers itself in Current(), which the static functions
 * read. Awake is where the stored values take effect, so SetValues has to come before it.
 */
#include "core/AppSettings.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace Brambly::Library::Build {

namespace {

Engine::Ref<AppSettings>& Current() {
    static Engine::Ref<AppSettings> instance;
    return instance;
}

void RequestFrameRate(int framesPerSecond) {
    if (Engine::Application::HasCurrent()) Engine::Application::Current().SetTargetFrameRate(framesPerSecond);
}

}

AppSettings* AppSettings::Instance() { return Current().Get(); }

BuildMode AppSettings::RuntimeBuildMode() {
    const AppSettings* settings = Instance();
    // With no settings object alive, the mode falls back to RELEASE.
    return settings ? settings->_runtimeBuildMode : BuildMode::RELEASE;
}

void AppSettings::ResetToDefaultFrameRate() {
    if (const AppSettings* settings = Instance()) RequestFrameRate(settings->_targetFrameRate);
}

void AppSettings::SetValues(const AppSettingsValues& values) {
    _useMultiTouchDefaultValue = values.useMultiTouchDefaultValue;
    _targetFrameRate = values.targetFrameRate;
    _runtimeBuildMode = values.runtimeBuildMode;
    _buildModeLogLevels = values.buildModeLogLevels;
}

void AppSettings::Awake() {
    // A second instance goes before it applies anything, so the first one's settings stay in
    // force.
    if (Instance() != nullptr && Instance() != this) {
        Engine::Object::Destroy(&gameObject());
        return;
    }
    Engine::Input::SetMultiTouchEnabled(_useMultiTouchDefaultValue);
    RequestFrameRate(_targetFrameRate);
    Current() = Engine::Ref<AppSettings>(this);
    Engine::GameObject::DontDestroyOnLoad(gameObject());
    for (const BuildModeLogLevel& pair : _buildModeLogLevels) {
        // The first entry for the mode wins; without one the log level stays as it was.
        if (pair.buildMode != _runtimeBuildMode) continue;
        Engine::Log::SetMinimumLevel(pair.logType);
        break;
    }
    _initialized.Invoke();
}

void AppSettings::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the live
    // instance.
    if (Instance() == this) Current() = Engine::Ref<AppSettings>();
}

}
