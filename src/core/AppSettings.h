#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LogLevel.h"

#include <cstdint>
#include <vector>

namespace Brambly::Library::Build {

enum class BuildMode : std::int32_t { RELEASE = 0, DEVELOPMENT = 1, TEST = 2, PREVIEW = 3, DEBUG = 4 };

// The least severe kind of message a build mode still writes.
struct BuildModeLogLevel {
    BuildMode buildMode = BuildMode::RELEASE;
    Engine::LogLevel logType = Engine::LogLevel::Warning;
};

// The scene values of the settings object.
struct AppSettingsValues {
    bool useMultiTouchDefaultValue = false;
    int targetFrameRate = 60;
    BuildMode runtimeBuildMode = BuildMode::RELEASE;
    std::vector<BuildModeLogLevel> buildModeLogLevels{{BuildMode::RELEASE, Engine::LogLevel::Warning}};
};

// The one settings object of a run: frame rate, touch handling and log filter, applied when it is made.
// It survives scene changes; a second one (the intro scene loaded again) removes itself.
class AppSettings : public Engine::Component {
public:
    bool _useMultiTouchDefaultValue = false;
    int _targetFrameRate = 60;
    BuildMode _runtimeBuildMode = BuildMode::RELEASE;
    std::vector<BuildModeLogLevel> _buildModeLogLevels{{BuildMode::RELEASE, Engine::LogLevel::Warning}};
    Engine::Event<> _initialized;

    // Takes the scene values; they apply when the object awakes.
    void SetValues(const AppSettingsValues& values);

    static AppSettings* Instance();
    // RELEASE without an instance.
    static BuildMode RuntimeBuildMode();
    static void ResetToDefaultFrameRate();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}
