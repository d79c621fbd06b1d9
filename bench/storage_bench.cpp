/*
 * Times writes, saves and reads of the key-value store, on a real file and in memory. The file
 * benchmarks each own a BenchStore, which gives them an empty store and removes its folder at the
 * end, so none sees another's keys. Those runs are measured in real time, because waiting for the
 * disk would not show up as processor time.
 */
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary folder, removed afterwards.
class BenchStore {
public:
    // The process id keeps simultaneous runs apart. The store is opened in the body, not the
    // initialiser list, because it is declared before _folder and would be initialised before the
    // path exists.
    BenchStore() : _folder(fs::temp_directory_path() / ("quillet-store-bench-" + std::to_string(getpid()))) {
        fs::remove_all(_folder);
        store = std::make_unique<Engine::KeyValueStore>((_folder / Engine::KeyValueStore::FILE_NAME).string());
    }
    ~BenchStore() {
        // The store has to let go of its file before the folder is deleted; the member would
        // otherwise outlive this body.
        store.reset();
        fs::remove_all(_folder);
    }
    std::unique_ptr<Engine::KeyValueStore> store;

private:
    fs::path _folder;
};

// Each write is its own committed transaction, as the game does it.
void StoreSetIntOnFile(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    for (auto _ : state) {
        // The two remainders repeat together after 960 writes (64 and 15 share no factor); from
        // then on existing keys are overwritten. Write 100 goes to Puzzle_36_PieceState_10.
        bench.store->SetInt("Puzzle_" + std::to_string(i % 64) + "_PieceState_" + std::to_string(i % 15), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreSetIntOnFile)->UseRealTime();

// A score table of 50 entries rewritten whole, the largest value the game writes.
void StoreSetScoreTableOnFile(benchmark::State& state) {
    BenchStore bench;
    std::string table = "[";
    for (int i = 0; i < 50; ++i) {
        table += std::string(i > 0 ? "," : "") + R"({"name":"Jörg","scorePoints":)" + std::to_string(100 - i) +
                 R"(,"timeStamp":"2021-03-04T15:06:07.25+01:00"})";
    }
    table += "]";
    for (auto _ : state) bench.store->SetString("scores_Ocean_Jungle_1", table);
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(StoreSetScoreTableOnFile)->UseRealTime();

void StoreFlushOnFile(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    for (auto _ : state) {
        // The value runs 1, 2, 3, 4, 0, so each write changes what is stored before Save is
        // called.
        bench.store->SetInt("CurrentTheme", ++i % 5);
        bench.store->Save();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreFlushOnFile)->UseRealTime();

void StoreSetIntInMemory(benchmark::State& state) {
    Engine::KeyValueStore store;
    int i = 0;
    for (auto _ : state) {
        store.SetInt("key" + std::to_string(i % 1000), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreSetIntInMemory);

void StoreGetIntOnFile(benchmark::State& state) {
    BenchStore bench;
    // Filled before timing, so each timed read finds its key; building the key string is part of
    // the measured time.
    for (int i = 0; i < 1000; ++i) bench.store->SetInt("key" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bench.store->GetInt("key" + std::to_string(i++ % 1000)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StoreGetIntOnFile)->UseRealTime();

}  // namespace
