#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/PuzzleDataManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}

namespace Quillet::Services {
class AppInfoService;
class NavigationService;
}

namespace Quillet::Puzzle {

// The puzzle overview of the current grade: one button per puzzle with its preview (or, once solved, its
// finished picture), a lock while no piece is earned, a check mark once all are earned, a dot while a
// new piece waits, the title and how far it is. Choosing an open puzzle goes to its board.
class PuzzleSelector : public Engine::Component {
public:
    struct PuzzleButtonParts {
        Engine::Button* button = nullptr;
        Engine::Button* lockButton = nullptr;
        Engine::Image* image = nullptr;
        Engine::GameObject* whiteout = nullptr;
        Engine::GameObject* checkmark = nullptr;
        Engine::GameObject* newPiece = nullptr;
        Engine::Text* label = nullptr;
        Engine::Text* progress = nullptr;  // how many pieces are earned, or that it is finished
    };

    void Construct(PuzzleDataManager& puzzles, Services::AppInfoService& appInfo,
                   Services::NavigationService* navService);
    void Setup(std::vector<PuzzleButtonParts> buttons);

    // Refreshes every button for the current grade. A grade without puzzles keeps the previous one.
    void UpdatePuzzleButtons();
    // Opens a puzzle's board. Once one is chosen, further taps are let go until the overview is shown
    // again: a second card tapped while the board opens would mark a puzzle as seen that never opened.
    void GoToPuzzle(std::int32_t puzzleId);
    // The overview is shown: it takes taps again and shows the current progress.
    void OnShown();
    // "3 von 15 Teilen", or "Fertig!" once every piece is placed.
    static std::string ProgressText(const PieceStates& states);

private:
    PuzzleDataManager* _puzzles = nullptr;
    Services::AppInfoService* _appInfo = nullptr;
    Services::NavigationService* _navService = nullptr;
    std::vector<PuzzleButtonParts> _buttons;
    const PuzzleInfoContainer* _current = nullptr;
    bool _chosen = false;
};

}
