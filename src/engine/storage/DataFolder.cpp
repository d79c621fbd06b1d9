#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::filesystem::path& overrideFolder) {
    if (!overrideFolder.empty()) return overrideFolder;
    // Relative values are invalid by the XDG base directory rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "quillet";
    }
    return HomeFolder() / ".local" / "share" / "quillet";
}

}  // namespace Engine
