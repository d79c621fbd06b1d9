/*
 * Lists the selections a drag can make on a grid without locked cells and finds words by reading
 * the letters along them. The paths come from the Run functions that the live drag uses too, so
 * search and play agree on the shapes.
 */
#include "games/wordgrid/WordPaths.h"

#include "games/wordgrid/WordSelection.h"

#include <cstdlib>
#include <map>
#include <utility>

namespace Quillet::Games::WordGrid {

namespace {

std::vector<Path> ComputePaths(int columns, int rows) {
    const auto free = [](Location) { return false; };
    std::vector<Path> paths;
    for (int y1 = 0; y1 < rows; ++y1) {
        for (int x1 = 0; x1 < columns; ++x1) {
            for (int y2 = 0; y2 < rows; ++y2) {
                for (int x2 = 0; x2 < columns; ++x2) {
                    const Location first{x1, y1};
                    const Location target{x2, y2};
                    if (first == target) continue;
                    paths.push_back(WordSelection::RunHorizontalFirst(first, target, true, free));
                    // On a shared row or column both leg orders give the same straight line, so
                    // the second is added only when both coordinates differ.
                    if (x1 != x2 && y1 != y2)
                        paths.push_back(WordSelection::RunVerticalFirst(first, target, true, free));
                    // For unequal distances RunDiagonal stops short of the target and would repeat
                    // the path to a nearer cell.
                    if (std::abs(x1 - x2) == std::abs(y1 - y2))
                        paths.push_back(WordSelection::RunDiagonal(first, target, free));
                }
            }
        }
    }
    return paths;
}

}

const std::vector<Path>& SelectablePaths(int columns, int rows) {
    static std::map<std::pair<int, int>, std::vector<Path>> cache;
    auto found = cache.find({columns, rows});
    // Adding to a std::map doesn't move its elements, so references returned earlier stay valid
    // when another size is added.
    if (found == cache.end()) found = cache.emplace(std::make_pair(columns, rows), ComputePaths(columns, rows)).first;
    return found->second;
}

std::string ReadPath(const std::vector<std::string>& cells, int columns, const Path& path) {
    std::string text;
    for (Location l : path) {
        const std::size_t index = static_cast<std::size_t>(l.x + l.y * columns);
        if (index < cells.size()) text += cells[index];
    }
    return text;
}

std::vector<Path> PathsSpelling(const std::vector<std::string>& cells, int columns, int rows,
                                const std::string& upperWord) {
    // A word that reads the same both ways is found twice per line, once from each end.
    std::vector<Path> found;
    for (const Path& path : SelectablePaths(columns, rows))
        if (ReadPath(cells, columns, path) == upperWord) found.push_back(path);
    return found;
}

std::vector<Location> Waypoints(const Path& path) {
    std::vector<Location> points;
    if (path.empty()) return points;
    points.push_back(path.front());
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Location a = path[i - 1], b = path[i], c = path[i + 1];
        // A cell is a turn when the step into it differs from the step out of it: (0,0), (1,0),
        // (2,0), (2,1) gives (0,0), (2,0), (2,1).
        if (b.x - a.x != c.x - b.x || b.y - a.y != c.y - b.y) points.push_back(b);
    }
    if (path.size() > 1) points.push_back(path.back());
    return points;
}

}
