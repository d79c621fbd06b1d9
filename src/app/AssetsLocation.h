#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quillet::App {

// Where a build put its program and its packed assets.
struct BuildTree {
    std::filesystem::path folder;
    std::filesystem::path assets;
};

// The packed assets the program runs on, and every folder that was looked at to find them.
struct AssetsLocation {
    std::optional<std::filesystem::path> folder;
    std::vector<std::filesystem::path> tried;
};

// The relative place an installation puts the assets: <prefix>/bin/quillet uses <prefix>/share/quillet.
inline constexpr const char* INSTALLED_ASSETS = "../share/quillet";

// An explicit folder (--assets) is the only one looked at: a mistyped one must not silently run on other
// assets. Otherwise the installed assets beside the binary come first, then the build tree's, which only a
// binary inside that build tree may use; an installed copy never reaches into a build folder.
AssetsLocation LocateAssets(const std::filesystem::path& explicitFolder, const std::filesystem::path& executable,
                            const BuildTree& build);

// LocateAssets for the running program and the build tree it was compiled in.
AssetsLocation LocateProgramAssets(const std::filesystem::path& explicitFolder);

// The one error line for assets that were not found, naming every folder that was looked at.
std::string DescribeMissingAssets(const AssetsLocation& location);

}
