#pragma once

#include "core/GameInfo.h"
#include "engine/assets/Fwd.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <memory>
#include <optional>

namespace Quillet::UI {

// Carries one catalogue record to the views; the selections write through into the shared record.
class GameInfoViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    GameInfoViewModel() : _model(std::make_shared<GameInfo>()) {}

    const std::shared_ptr<GameInfo>& Model() const { return _model; }
    void SetModel(std::shared_ptr<GameInfo> model) {
        SetProperty(_model, model ? std::move(model) : std::make_shared<GameInfo>(), "Model");
    }

    const std::string& Id() const { return _model->id; }
    const std::string& GameTitle() const { return _model->gameTitle; }
    const std::string& ShortInfo() const { return _model->shortInfo; }
    const std::string& TutorialAudio() const { return _model->tutorialVideo; }
    const std::vector<GameDifficulty>& Difficulties() const { return _model->difficulties; }
    std::optional<GameDifficulty> GetGameDifficultyById(std::int32_t id) const {
        return _model->GetGameDifficultyById(id);
    }

    // "Textures/GameIcons/" + icon and "Textures/GameThumbs/" + largeThumb; none for an empty field or a
    // picture the build did not make.
    Engine::SpritePtr GetIconSprite() const;
    Engine::SpritePtr GetLargeThumb() const;

private:
    std::shared_ptr<GameInfo> _model;
};

class GameDifficultyViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    const GameDifficulty& Model() const { return _model; }
    void SetModel(GameDifficulty model) { SetProperty(_model, std::move(model), "Model"); }
    std::int32_t Id() const { return _model.id; }

private:
    GameDifficulty _model;
};

}
