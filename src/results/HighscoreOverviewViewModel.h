#pragma once

#include "navigation/mvvm/ViewModelBase.h"

#include <cstdint>

namespace Quillet::Results {

// Which difficulty the highscore overview shows the best scores of.
class HighscoreOverviewViewModel : public Brambly::Library::MVVM::ViewModelBase {
public:
    std::int32_t SelectedDifficultyId() const { return _selectedDifficultyId; }
    void SetSelectedDifficultyId(std::int32_t id) { SetProperty(_selectedDifficultyId, id, "SelectedDifficultyId"); }

private:
    // Every game of a grade has an easy difficulty 1 and a hard difficulty 2.
    std::int32_t _selectedDifficultyId = 1;
};

}
