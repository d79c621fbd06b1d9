#pragma once

#include "core/Theme.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Puzzle {

// Pieces of every reward puzzle: 5 columns by 3 rows.
inline constexpr int PieceCount = 15;

struct PuzzleInfo {
    std::int32_t id = 0;
    std::string title;
    std::string fullImage;
    std::string previewImage;
    std::string piecesPath;
};

// The puzzles of one theme, in the order they are filled.
struct PuzzleInfoContainer {
    Theme theme = Theme::None;
    std::vector<PuzzleInfo> puzzles;
};

// Reads "GameInfo/PuzzleInfoList". Progress is stored by puzzle id alone, so a repeated id would share its
// pieces with the first puzzle of that id: it is logged and skipped. A record that cannot be read is
// logged and skipped too; the rest of the list still counts.
class PuzzleInfoList {
public:
    static constexpr const char* ASSET_PATH = "GameInfo/PuzzleInfoList";

    static std::vector<PuzzleInfoContainer> Parse(std::string_view json);
};

}
