#pragma once

#include "core/ScoreEntry.h"
#include "navigation/mvvm/ViewModelBase.h"

#include <cstdint>
#include <string>

namespace Quillet::UI {

// One highscore line for its row, and whether the row marks it as the new result.
class ScoreEntryViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    const ScoreEntry& Model() const { return _model; }
    void SetModel(ScoreEntry entry) { SetProperty(_model, std::move(entry), "Model"); }
    bool ShowIndicator() const { return _showIndicator; }
    void SetShowIndicator(bool show) { SetProperty(_showIndicator, show, "ShowIndicator"); }

    const std::string& Name() const { return _model.name; }
    std::int32_t ScorePoints() const { return _model.scorePoints; }
    const Engine::DateTime& TimeStamp() const { return _model.timeStamp; }

private:
    ScoreEntry _model;
    bool _showIndicator = false;
};

}
