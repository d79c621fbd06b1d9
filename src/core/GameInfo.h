#pragma once

#include "core/GameDifficulty.h"
#include "core/GameGraphicDesign.h"
#include "core/Theme.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillet {

// One catalogue entry. The catalogue's records are shared: the selections written into one are seen by all.
class GameInfo {
public:
    std::string id;
    std::string gameTitle;
    std::string shortInfo;
    std::string icon;
    std::string smallThumb;
    std::string largeThumb;
    std::string loadingScreen;
    std::string tutorialVideo;
    std::vector<GameDifficulty> difficulties;
    std::vector<Theme> themes;
    std::vector<GameGraphicDesign> graphicDesigns;

    // Run-time selections, set by the app and never read from the file.
    std::optional<GameDifficulty> SelectedDifficulty;
    Theme CurrentTheme = Theme::None;
    std::optional<GameGraphicDesign> SelectedGraphicDesign;

    // The first difficulty with this id, if any.
    std::optional<GameDifficulty> GetGameDifficultyById(std::int32_t difficultyId) const;
    bool IsOfferedIn(Theme theme) const;
};

}
