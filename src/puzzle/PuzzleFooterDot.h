#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillet::Services {
class AppInfoService;
class NavigationService;
}

namespace Quillet::UI {
class MenuButtonView;
}

namespace Quillet::Puzzle {

class PuzzleDataManager;

// Lights the footer's puzzle button while the current grade has a piece the child has not looked at yet:
// looked at again when a new best is flagged (a piece comes with it), a piece is seen, the grade changes,
// scores are deleted, and on every change of screen.
class PuzzleFooterDot : public Engine::Component {
public:
    void Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo,
                   Services::NavigationService& navService);

    Engine::Ref<UI::MenuButtonView> puzzleButton;

    void UpdateDot();

protected:
    void Start() override;

private:
    PuzzleDataManager* _puzzles = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
};

}
