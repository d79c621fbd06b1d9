#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Application;
class Assets;
class AudioBackend;
class AudioManager;
class KeyValueStore;
}

namespace Brambly::Library::Build {
struct AppSettingsValues;
}

namespace Quillet::Services {
class AndroidBackButtonService;
class AppInfoService;
class GameService;
class SceneService;
}

namespace Quillet::Puzzle {
class PuzzleDataManager;
}

namespace Quillet::Games {
class GameRegistry;
}

namespace Quillet::App {

struct SessionOptions {
    // Where the packed assets are; empty takes the build's.
    std::filesystem::path assetsDir;
    // The player's store file; empty keeps the store in memory (tests, a run that must leave nothing behind).
    std::string storeFile;
    // False plays every sound on the silent backend with the same timing.
    bool soundDevice = false;
    // When set, the sound backend to use instead (a recording writes down what plays).
    std::function<std::unique_ptr<Engine::AudioBackend>()> soundBackend;
};

// What one start of the app owns, and the one place the menus, a direct game run and the tests start
// from: assets, store and audio, then the app's services in their installer's order, bound in the
// application's service container. Destroying it takes every binding back, so an application that
// outlives it (or a second session, as a restart makes) never reaches a service of this one.
class Session {
public:
    Session(Engine::Application& app, const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False (logged) when the game service could not get every service it needs.
    bool Ready() const;

    Engine::Application& App() { return _app; }
    Engine::Assets& Assets();
    Engine::KeyValueStore& Store();
    Engine::AudioManager& Audio();
    Services::AppInfoService& AppInfo();
    Puzzle::PuzzleDataManager& Puzzles();
    Services::SceneService& SceneService();
    Services::GameService& GameService();
    Services::AndroidBackButtonService& BackButtonService();

    // The app a child opens: the intro (with these settings) hands over to the main menu. A run started
    // from the menu gets the in-game overlay while its scene is loaded, and the menu returns to the game
    // selection when the scene goes.
    void StartApp(const Brambly::Library::Build::AppSettingsValues& settings);

    // The scene of every game of the registry, with the design assets it loads.
    void RegisterGames(const Games::GameRegistry& registry);

    struct RunRequest {
        std::string gameId;
        int grade = 1;
        int difficulty = 1;
    };
    // Starts a run the way the difficulty dialog does: the grade's catalogue record gets the difficulty
    // and the theme, and its scene loads behind the loading screen until the game service has set it up.
    // Returns what went wrong, empty when the game is set up and its countdown is on its way.
    std::string StartRun(const RunRequest& request);
    // The countdown of the current run has ended and play has begun.
    bool RunStarted() const;
    // The game of the current run reported that no time is left.
    bool RunOver() const;

private:
    struct Parts;
    Engine::Application& _app;
    std::unique_ptr<Parts> _parts;
};

}
