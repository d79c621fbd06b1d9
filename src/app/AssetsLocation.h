#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::App {

// Where the packed assets may lie: relative to an installed binary's folder, and in the build tree.
struct AssetsLayout {
    std::filesystem::path installed;
    std::filesystem::path buildTree;
    std::filesystem::path buildAssets;
};

// The packed assets the program runs on, and every folder that was looked at to find them.
struct AssetsLocation {
    std::optional<std::filesystem::path> folder;
    std::vector<std::filesystem::path> tried;
};

// An explicit folder (--assets) is the only one looked at: a mistyped one must not silently run on other
// assets. Otherwise the installed assets beside the binary come first (<prefix>/share/quillet for
// <prefix>/bin/quillet), then the build tree's, which only a binary inside that build tree may use: an
// installed copy never reaches into a build folder.
AssetsLocation LocateAssets(const std::filesystem::path& explicitFolder, const std::filesystem::path& executable,
                            const AssetsLayout& layout);

// LocateAssets for the running program, with the layout it was built for.
AssetsLocation LocateProgramAssets(const std::filesystem::path& explicitFolder);

// The one error line for assets that were not found, naming every folder that was looked at.
std::string DescribeMissingAssets(const AssetsLocation& location);

}
