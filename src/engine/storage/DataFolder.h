#pragma once

#include <filesystem>

namespace Engine {

// Where the player's data lives: the override (--data-dir) when given, else $XDG_DATA_HOME/quillet when
// that is an absolute path, else ~/.local/share/quillet. The folder is not created here.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& overrideFolder = {});

}  // namespace Engine
