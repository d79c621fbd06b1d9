// The audio item list.
#include "engine/audio/AudioManager.h"

#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>

namespace {
// Lives as long as the process, so its folder is removed when the fuzzer exits normally.
const Fuzz::Scratch scratch;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // LoadItems takes a path, so the input goes through a file, overwritten on each run.
    const std::filesystem::path list = scratch.Write("AudioItems.json", Fuzz::Text(data, size));
    const std::filesystem::path root = QUILLET_ASSETS_DIR;
    Engine::AudioManager audio;
    if (!audio.LoadItems(list.string(), root.string())) return 0;
    // Whatever the list says, a clip it names lies below the assets.
    for (const char* id : {"switch", "correct", "wrong", "Music_Underwater"}) {
        const Engine::AudioItem* item = audio.FindItem(id);
        // An id the list does not define is fine; a clip outside the root aborts, which makes the
        // fuzzer keep the input.
        if (item != nullptr && !item->clip.starts_with(root.string())) std::abort();
    }
    return 0;
}
