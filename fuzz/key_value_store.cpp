// The player's store opened on a damaged file: it either works on it, or keeps it aside and works on a
// fresh one, or runs on memory; it never crashes, and every write it accepts reads back.
#include "engine/storage/KeyValueStore.h"

#include "FuzzSupport.h"

#include <cstdlib>

namespace {
const Fuzz::Scratch scratch;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    scratch.Clear();
    const std::filesystem::path file = scratch.Write(Engine::KeyValueStore::FILE_NAME, Fuzz::Text(data, size));
    {
        Engine::KeyValueStore store(file.string());
        (void)store.GetInt("CurrentTheme");
        (void)store.GetString("lastUsedScoreName");
        (void)store.HasKey("Puzzle_1_PieceState_0");
        store.SetInt("CurrentTheme", 3);
        store.SetString("lastUsedScoreName", "Ida");
        if (store.IsPersistent() &&
            (store.GetInt("CurrentTheme") != 3 || store.GetString("lastUsedScoreName") != "Ida")) {
            std::abort();
        }
        store.DeleteKey("CurrentTheme");
        store.Save();
    }
    return 0;
}
