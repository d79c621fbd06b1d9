#pragma once

#include "core/GameInfo.h"
#include "core/Theme.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Assets;
class KeyValueStore;
}

namespace Quillet::Services {

// The game catalogue and the app-wide state every screen shares: the loaded game, the chosen theme and one
// new-highscore flag per theme. Theme and flags live in the key-value store and are flushed on every write.
class AppInfoService {
public:
    static constexpr const char* CURRENT_THEME_KEY = "CurrentTheme";
    static constexpr const char* NEW_HIGHSCORE_KEY_PREFIX = "NewHighscoreFor_";

    // Loads the catalogue "GameInfo/GameInfoList" once and restores the persisted state. A missing or
    // unreadable catalogue is logged as an error and leaves the catalogue empty.
    AppInfoService(Engine::KeyValueStore& store, Engine::Assets& assets);
    AppInfoService(const AppInfoService&) = delete;
    AppInfoService& operator=(const AppInfoService&) = delete;

    const std::vector<std::shared_ptr<GameInfo>>& GameInfoList() const { return _gameInfoList; }

    const std::shared_ptr<GameInfo>& CurrentGameInfo() const { return _currentGameInfo; }
    void SetCurrentGameInfo(std::shared_ptr<GameInfo> info) { _currentGameInfo = std::move(info); }

    Theme CurrentTheme() const { return _currentTheme; }
    // Raises ThemeChanged, then writes and flushes "CurrentTheme", even when the value is unchanged.
    void SetCurrentTheme(Theme theme);

    bool NewHighscoreAvailableForCurrentTheme() const;
    // Raises NewHighscoreChanged, then writes and flushes the current theme's flag key.
    void SetNewHighscoreAvailableForCurrentTheme(bool available);

    // Deletes the score tables of the current theme only, then raises HighscoresDeleted.
    void DeleteAllScores();
    void SawNewPuzzlePiece();

    Engine::Event<> ThemeChanged;
    Engine::Event<> NewHighscoreChanged;
    Engine::Event<> NewPuzzlePieceSeen;
    Engine::Event<> HighscoresDeleted;

private:
    void LoadCatalogue(Engine::Assets& assets);

    Engine::KeyValueStore& _store;
    std::vector<std::shared_ptr<GameInfo>> _gameInfoList;
    std::shared_ptr<GameInfo> _currentGameInfo;
    Theme _currentTheme = Theme::None;
    std::map<Theme, bool> _newHighscoreFlags;
};

}
