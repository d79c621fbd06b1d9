// The game catalogue.
#include "core/GameCatalogue.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

// Looks up each parsed difficulty by its own id to exercise the lookup on odd data; the results
// are dropped, so only a crash counts as failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Quillet::GameCatalogue::Result result = Quillet::GameCatalogue::Parse(Fuzz::Text(data, size));
    for (const auto& game : result.games) {
        for (const auto& difficulty : game->difficulties) (void)game->GetGameDifficultyById(difficulty.id);
    }
    return 0;
}
