#pragma once

#include "core/BasicGameController.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "games/shared/ThemeScenery.h"
#include "games/shared/ThemedDesigns.h"

#include <memory>
#include <string>
#include <utility>

namespace Quillet::Games::Shared {

// The side of the mini-game contract of a game whose play is a component of its own (the word grid's
// grid, the bookworm's worm): it sets the clock, dresses the scenery for the design and forwards the run
// to the play, which raises `initialized` once it is built and `pointsEarned` for every point change.
template <class Play>
class PlayGameController : public BasicGameController {
public:
    Engine::Ref<Play> _play;
    Engine::Ref<ThemeScenery> _scenery;

    // The clock and the play for the record's difficulty (the base's fallback without one).
    void InitGame(std::shared_ptr<GameInfo> info) override {
        const bool playable = EnsureDifficulty(info.get());
        BasicGameController::InitGame(info);
        if (!playable || !_play) return;
        const std::string designId = info->SelectedGraphicDesign ? info->SelectedGraphicDesign->id : std::string();
        if (_scenery) _scenery->Dress(FindThemedDesign(_designGame, designId));
        _play->initialized.Add(this, &PlayGameController::ReportReady);
        _play->pointsEarned.Add(this, &PlayGameController::OnPointsEarned);
        _play->InitGame(designId, info->SelectedDifficulty->id);
    }
    void StartGame() override {
        BasicGameController::StartGame();
        if (_play) _play->StartGame();
    }
    void PauseGame() override {
        BasicGameController::PauseGame();
        if (_play) _play->PauseGame();
    }
    void ResumeGame() override {
        BasicGameController::ResumeGame();
        if (_play) _play->ResumeGame();
    }

protected:
    // `designGame` names the designs, "<designGame>_<Theme>".
    explicit PlayGameController(std::string designGame) : _designGame(std::move(designGame)) {}

private:
    void OnPointsEarned(int points, Engine::Vec3 position) { ReportPoints(points, position); }

    std::string _designGame;
};

}
