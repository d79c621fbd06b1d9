#pragma once

#include "games/wordgrid/Location.h"

#include <string>
#include <vector>

namespace Quillet::Games::WordGrid {

using Path = std::vector<Location>;

// Every selection of two or more cells the drag rules allow on a free cols x rows grid, from each end:
// straight lines, true diagonals and lines with one bend. Computed once per size (main thread only).
const std::vector<Path>& SelectablePaths(int columns, int rows);

// The letters of a path read from the row-major cell letters.
std::string ReadPath(const std::vector<std::string>& cells, int columns, const Path& path);

// The paths whose letters, read from their first cell, spell `upperWord`.
std::vector<Path> PathsSpelling(const std::vector<std::string>& cells, int columns, int rows,
                                const std::string& upperWord);

// The cells where a path changes direction, and its ends: the points a finger drags through.
std::vector<Location> Waypoints(const Path& path);

}
