/*
 * Finds the folder of packed assets by building a short list of candidates and taking the first
 * that holds the game catalogue. Each candidate is noted before it is checked, so a failed search
 * can be put into words from the same result. File system errors count as "not here" and are not
 * thrown.
 */
#include "app/AssetsLocation.h"

#include <system_error>

namespace Quillet::App {

namespace {

namespace fs = std::filesystem;

// A folder counts only when it holds the game catalogue: ~/.local/share/quillet is also where the player's
// data is kept, so for a program in ~/.local/bin that folder may exist without any assets.
bool HoldsAssets(const fs::path& folder) {
    std::error_code error;
    return fs::is_regular_file(folder / "GameInfo" / "GameInfoList.json", error);
}

// Compares whole path components after resolving symlinks. For the folder /b/build,
// /b/build/bin/quillet becomes bin/quillet and is inside, while /usr/bin/quillet becomes
// ../../usr/bin/quillet and is not. The folder itself gives "." and counts as inside.
bool IsInside(const fs::path& path, const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path outer = fs::weakly_canonical(folder, error);
    if (error) return false;
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

}

AssetsLocation LocateAssets(const fs::path& explicitFolder, const fs::path& executable, const AssetsLayout& layout) {
    AssetsLocation location;
    std::vector<fs::path> candidates;
    if (!explicitFolder.empty()) {
        candidates.push_back(explicitFolder);
    } else {
        // With ../share/quillet as the installed path, /opt/q/bin/quillet gives
        // /opt/q/share/quillet.
        if (!executable.empty()) candidates.push_back((executable.parent_path() / layout.installed).lexically_normal());
        if (!executable.empty() && IsInside(executable, layout.buildTree)) candidates.push_back(layout.buildAssets);
    }
    for (const fs::path& candidate : candidates) {
        location.tried.push_back(candidate);
        if (HoldsAssets(candidate)) {
            location.folder = candidate;
            break;
        }
    }
    return location;
}

AssetsLocation LocateProgramAssets(const fs::path& explicitFolder) {
    std::error_code error;
    // Linux's link to the running binary. When it can't be read, the empty path leaves
    // LocateAssets only the explicit folder, if there is one.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return LocateAssets(explicitFolder, error ? fs::path() : executable,
                        {QUILLET_INSTALLED_ASSETS, QUILLET_BUILD_DIR, QUILLET_ASSETS_DIR});
}

std::string DescribeMissingAssets(const AssetsLocation& location) {
    std::string folders;
    for (const fs::path& folder : location.tried) folders += (folders.empty() ? "" : ", ") + folder.string();
    if (folders.empty()) folders = "nowhere (the program's own location is unknown)";
    return "no packed assets found (looked in " + folders + "); pass the folder with --assets DIR";
}

}
