/*
 * Loads the game catalogue and keeps the chosen theme and the highscore flags in step with the
 * key-value store. The constructor reads the catalogue, then the flags, then the theme. Both
 * persisting setters change the member, raise their event and only then write, so listeners see
 * the new value while the store still holds the old one.
 */
#include "core/AppInfoService.h"

#include "core/GameCatalogue.h"
#include "core/ScoreData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace Quillet::Services {

namespace {

std::string FlagKey(Theme theme) {
    // The theme's name is part of the stored key, so renaming a theme loses sight of its saved
    // flag.
    return std::string(AppInfoService::NEW_HIGHSCORE_KEY_PREFIX) + std::string(ThemeName(theme));
}

}

AppInfoService::AppInfoService(Engine::KeyValueStore& store, Engine::Assets& assets) : _store(store) {
    LoadCatalogue(assets);
    // A missing key reads as 0, so a theme without a stored flag starts with none set.
    for (const Theme theme : ALL_THEMES) _newHighscoreFlags[theme] = _store.GetInt(FlagKey(theme), 0) == 1;
    const int storedTheme = _store.GetInt(CURRENT_THEME_KEY, 0);
    // 0 doubles as the default for a missing key; the theme then stays Theme::None and no event is
    // raised.
    if (storedTheme == 0) return;
    if (const auto theme = ThemeFromNumber(storedTheme))
        SetCurrentTheme(*theme);
    else
        Engine::Log::Warning("AppInfoService: stored theme {0} is no theme; no grade is chosen", storedTheme);
}

void AppInfoService::LoadCatalogue(Engine::Assets& assets) {
    const std::optional<std::string> text = assets.LoadText(GameCatalogue::ASSET_PATH);
    if (!text) {
        Engine::Log::Error("AppInfoService: the game catalogue \"{0}\" is missing; no games are offered",
                           GameCatalogue::ASSET_PATH);
        return;
    }
    GameCatalogue::Result result = GameCatalogue::Parse(*text);
    // Problems are logged but do not stop the load: the games that the parse returned are still
    // taken over below.
    for (const auto& problem : result.problems)
        Engine::Log::Error("AppInfoService: game catalogue \"{0}\": {1}", GameCatalogue::ASSET_PATH, problem);
    if (!result.readable) {
        Engine::Log::Error("AppInfoService: the game catalogue \"{0}\" cannot be read; no games are offered",
                           GameCatalogue::ASSET_PATH);
    }
    _gameInfoList = std::move(result.games);
}

void AppInfoService::SetCurrentTheme(Theme theme) {
    _currentTheme = theme;
    ThemeChanged.Invoke();
    _store.SetInt(CURRENT_THEME_KEY, static_cast<int>(theme));
    _store.Save();
}

bool AppInfoService::NewHighscoreAvailableForCurrentTheme() const {
    // Uses find because this const method cannot insert; a theme without an entry reads as false.
    const auto it = _newHighscoreFlags.find(_currentTheme);
    return it != _newHighscoreFlags.end() && it->second;
}

void AppInfoService::SetNewHighscoreAvailableForCurrentTheme(bool available) {
    _newHighscoreFlags[_currentTheme] = available;
    NewHighscoreChanged.Invoke();
    _store.SetInt(FlagKey(_currentTheme), available ? 1 : 0);
    _store.Save();
}

void AppInfoService::DeleteAllScores() {
    // The scores go first, so listeners that reload on the event no longer find them.
    ScoreData::DeleteAllScores(_store, _gameInfoList, _currentTheme);
    HighscoresDeleted.Invoke();
}

void AppInfoService::SawNewPuzzlePiece() { NewPuzzlePieceSeen.Invoke(); }

}
