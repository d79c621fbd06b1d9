#include "core/ScoreData.h"

#include "engine/storage/KeyValueStore.h"

namespace Quillet {

std::string ScoreData::TableKey(const GameInfo& gameInfo, Theme theme, std::int32_t difficultyId)
{
    const std::string design = gameInfo.graphicDesigns.empty() ? std::string() : gameInfo.graphicDesigns.front().id;
    return "scores_" + design + "_" + std::string(ThemeName(theme)) + "_" + std::to_string(difficultyId);
}

void ScoreData::DeleteAllScores(Engine::KeyValueStore& store, const std::vector<std::shared_ptr<GameInfo>>& allGames,
                                Theme theme)
{
    for (const auto& game : allGames) {
        if (!game) continue;
        for (const auto& difficulty : game->difficulties) store.DeleteKey(TableKey(*game, theme, difficulty.id));
    }
}

}
