// The word grid's level file, and the letters of its rows and words.
#include "games/shared/Letters.h"
#include "games/wordgrid/PuzzlePool.h"
#include "games/wordgrid/WordGridLevels.h"

#include "FuzzSupport.h"

using namespace Quillet::Games::WordGrid;
using namespace Quillet::Games::Shared;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<WordGridLevels> levels = WordGridLevels::Parse(Fuzz::Text(data, size));
    // Text that does not parse is an ordinary outcome and ends the input without a failure.
    if (!levels) return 0;
    for (const WordGridLevel& level : levels->levels) {
        for (const Configuration& configuration : level.configurations) {
            (void)levels->Find(level.theme, configuration.difficulty);
            PuzzlePool pool;
            pool.Reset(configuration.grids);
            // Draws twice as many puzzles as there are grids, so 3 grids give up to 6 draws and
            // the pool is also asked after handing out its full count. With no grids the loop does
            // not run.
            for (std::size_t i = 0; i < configuration.grids.size() * 2; ++i) {
                PuzzlePool::Puzzle puzzle = pool.Next();
                if (!puzzle) break;
                for (const std::string& word : puzzle->wordsToFind) (void)SplitLetters(ToUpper(word));
                // A puzzle may yield no variation; its rows are then skipped.
                if (Grid* grid = PuzzlePool::ChooseVariation(*puzzle)) {
                    for (const std::string& row : grid->signs) (void)RowLetters(row);
                }
            }
        }
    }
    return 0;
}
