#include "app/Program.h"

#include "app/AssetsLocation.h"
#include "app/Demo.h"
#include "app/Gallery.h"
#include "app/PlayCommand.h"
#include "app/RecordCommand.h"
#include "app/Session.h"
#include "core/AppSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/FrameChangeFilter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowFrameClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Display.h"
#include "games/registry/GameRegistry.h"
#include "recorder/SoundTrack.h"

#include <cstdlib>
#include <iostream>
#include <memory>

namespace Quillet::App {

namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The intro's settings object: the frame rate the loop asks for, and the log level of the command line.
Brambly::Library::Build::AppSettingsValues MakeAppSettings(const ProgramOptions& options, bool headless) {
    Brambly::Library::Build::AppSettingsValues settings;
    settings.targetFrameRate = headless || options.frames ? 0 : options.frameRate;
    settings.buildModeLogLevels = {{settings.runtimeBuildMode, options.logLevel}};
    return settings;
}

Engine::ApplicationOptions MakeApplicationOptions(const ProgramOptions& options, bool headless) {
    Engine::ApplicationOptions app;
    app.minimumLogLevel = options.logLevel;
    app.randomSeed = options.seed;
    app.targetFrameRate = options.frameRate;
    // Counted frames and headless runs step exactly one frame time each, as fast as they can.
    if (headless || options.frames) {
        app.fixedFrameTime = 1.0 / options.frameRate;
        app.targetFrameRate = 0;
    }
    return app;
}

}

int RunProgram(const ProgramOptions& options) {
    Engine::Log::SetMinimumLevel(options.logLevel);
    const AssetsLocation assetsFolder = LocateProgramAssets(options.assetsDir);
    if (!assetsFolder.folder) {
        Engine::Log::Error(DescribeMissingAssets(assetsFolder));
        return 1;
    }
    const bool recording = !options.recordTutorial.empty();
    const bool headless = options.headless || options.demo || recording || !HasDisplay();
    Engine::Application app(MakeApplicationOptions(options, headless));

    SessionOptions sessionOptions;
    sessionOptions.assetsDir = *assetsFolder.folder;
    // A machine playing (the demo, an autoplayed run) leaves the child's scores and puzzle pieces alone: it keeps
    // its own in memory unless it is given a data folder.
    const bool machinePlays = options.demo || options.autoplay;
    if (!machinePlays || !options.dataDir.empty())
        sessionOptions.storeFile =
            (Engine::ResolveDataFolder(options.dataDir) / Engine::KeyValueStore::FILE_NAME).string();
    sessionOptions.soundDevice = !headless;
    // A recording writes down what plays, to mix it into the clips.
    auto sound = recording ? std::make_shared<Recorder::SoundTrack>() : nullptr;
    if (sound)
        sessionOptions.soundBackend = [sound] { return std::make_unique<Recorder::RecordingAudioBackend>(sound); };
    Session session(app, sessionOptions);
    Engine::Log::Info("Assets: {0}", session.Assets().Root().string());
    if (options.listGames) {
        PrintGameList(Games::GameRegistry::BuiltIn(), session, std::cout);
        return 0;
    }

    Engine::SdlRendererOptions screen;
    screen.width = options.windowWidth;
    screen.height = options.windowHeight;
    screen.headless = headless;
    screen.fullscreen = options.fullscreen && !headless;
    screen.renderer = options.renderer;
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::Create(screen);
    if (!renderer) return 1;
    // A window shows a frame only when it changed; headless and counted runs draw every frame they step.
    std::unique_ptr<Engine::FrameChangeFilter> changes;
    std::unique_ptr<Engine::WindowFrameClock> clock;
    if (!headless && !options.frames) {
        changes = std::make_unique<Engine::FrameChangeFilter>(*renderer);
        clock = std::make_unique<Engine::WindowFrameClock>(*changes);
        app.SetFrameClock(*clock);
    }
    Engine::Display display(app, changes ? static_cast<Engine::Renderer&>(*changes) : *renderer);

    Engine::InputSystem input(app);
    Engine::SystemHandle fullscreenKey;
    if (!headless) {
        auto pump = std::make_unique<Engine::SdlEventPump>();
        pump->quitRequested.Add(&app, [&app] { app.Quit(); });
        input.SetPump(std::move(pump));
        fullscreenKey = app.AddSystem(Engine::FramePhase::Update, "fullscreen-key", [&renderer] {
            if (Engine::Input::GetKeyDown(Engine::KeyCode::F11)) renderer->SetFullscreen(!renderer->IsFullscreen());
        });
    }

    if (recording) return RunRecord(session, display, options, sound);
    if (!options.play.empty()) return RunPlay(session, display, options, headless);

    if (options.gallery) {
        RegisterGallery(app.Scenes());
        app.Scenes().LoadScene(GALLERY_SCENE);
    } else {
        session.RegisterGames(Games::GameRegistry::BuiltIn());
        session.StartApp(MakeAppSettings(options, headless));
    }

    if (options.demo && !options.gallery) return RunDemo(session, display, options.outDir) ? 0 : 1;
    if (options.frames || (headless && options.gallery)) {
        for (int i = 0; i < options.frames.value_or(10) && !app.isQuitting(); ++i) app.Step();
        if (!options.screenshot.empty() && !display.SaveScreenshot(options.screenshot)) return 1;
        return 0;
    }
    // Without a display nobody would see the loop, and nothing would end it: the demo walks the app instead.
    if (headless) return RunDemo(session, display, options.outDir) ? 0 : 1;
    app.Run();
    return 0;
}

}
