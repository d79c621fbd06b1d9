#pragma once

#include "core/Fwd.h"

#include <cstdint>
#include <memory>

namespace Quillet::Services {

// Opens the app's dialogs: finds the screen registered for a view type and calls the view's opening
// operation. An unregistered view is logged by the registry and nothing opens.
class DialogService {
public:
    void ShowHelp();
    void ShowDifficultyDialog(std::shared_ptr<GameInfo> gameInfo);
    void ShowDeleteAllDialog();
    void ShowCloseAppDialog();
    void ShowPauseMenu();
    void ShowResultScreen(std::shared_ptr<GameInfo> gameInfo, std::int32_t score);
    void ShowHighscoresInPause(std::shared_ptr<GameInfo> gameInfo);
    // The table with the result's entry in its place and marked, once whether it is stored already or not.
    void ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore, bool stored);
};

}
