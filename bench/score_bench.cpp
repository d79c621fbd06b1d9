#include "core/ScoreData.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A table of `state.range(0)` entries in a store file; each iteration adds one run and writes it back, as
// the result screen does. Nothing trims a table, so a long-played game grows one this large.
void AddScoreToLongTable(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("quillet-score-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    auto store = std::make_unique<Engine::KeyValueStore>((folder / Engine::KeyValueStore::FILE_NAME).string());
    Quillet::GameInfo record;
    record.graphicDesigns = {{"WordGrid_Default", ""}};
    record.SelectedDifficulty = Quillet::GameDifficulty{1, "leicht", 60.0f};
    const Engine::DateTime now = Engine::DateTime::Now();
    std::string stored = "[";
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        stored += std::string(i > 0 ? "," : "") + R"({"name":"Jörg","scorePoints":)" + std::to_string(1000 - i / 10) +
                  R"(,"timeStamp":"2021-03-04T15:06:07.25+01:00"})";
    }
    store->SetString("scores_WordGrid_Default_Jungle_1", stored + "]");
    std::int32_t points = 0;
    for (auto _ : state) {
        Quillet::ScoreData::AddScore(*store, &record, {"Lea", points++ % 97, now}, Quillet::Theme::Jungle);
        state.PauseTiming();
        // Keeps the table at its size, so every iteration measures the same work.
        store->SetString("scores_WordGrid_Default_Jungle_1", stored + "]");
        state.ResumeTiming();
    }
    store.reset();
    fs::remove_all(folder);
}
BENCHMARK(AddScoreToLongTable)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}
