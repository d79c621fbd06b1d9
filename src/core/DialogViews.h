#pragma once

#include "core/Fwd.h"

#include <cstdint>
#include <memory>

// The opening operations of the dialog screens' views; DialogService finds the views through these.
namespace Quillet::Services {

class IHelpView {
public:
    virtual ~IHelpView() = default;
    virtual void ShowHelp() = 0;
};

class IDifficultyDialogView {
public:
    virtual ~IDifficultyDialogView() = default;
    virtual void ShowDialog(std::shared_ptr<GameInfo> gameInfo) = 0;
};

class IDeleteScoresDialogView {
public:
    virtual ~IDeleteScoresDialogView() = default;
    virtual void ShowDialog() = 0;
};

// Has the same ShowDialog() signature as IDeleteScoresDialogView, so one class implementing both
// would answer both with a single override.
class ICloseAppDialogView {
public:
    virtual ~ICloseAppDialogView() = default;
    virtual void ShowDialog() = 0;
};

class IPauseMenuView {
public:
    virtual ~IPauseMenuView() = default;
    virtual void ShowPauseMenu() = 0;
};

class IResultScreenView {
public:
    virtual ~IResultScreenView() = default;
    virtual void ShowResults(std::shared_ptr<GameInfo> gameInfo, std::int32_t score) = 0;
};

class IHighscoreInPauseView {
public:
    virtual ~IHighscoreInPauseView() = default;
    virtual void ShowHighscores(std::shared_ptr<GameInfo> gameInfo) = 0;
    // `newScore` is the result's entry; when `stored`, it is in the table already and is marked there.
    virtual void ShowHighscoresInResults(std::shared_ptr<GameInfo> gameInfo, ScoreEntry newScore, bool stored) = 0;
};

}
