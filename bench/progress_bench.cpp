// Loading and saving the record list, which every reader deserialises afresh: 60 records is a full
// game's worth.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"

namespace {

using game::SaveAndLoad;
using game::StageInfo;

// Times and names differ from record to record (Stage101 to Stage160), so the encoded text is not
// one entry repeated. The remainders keep the used counts at 6 or below and the first-used counts
// at 4 or below, under the total of 8.
std::vector<StageInfo> SixtyRecords() {
    std::vector<StageInfo> records(60);
    for (int i = 0; i < 60; ++i) {
        StageInfo& info = records[static_cast<std::size_t>(i)];
        info.SetStageName("Stage" + std::to_string(101 + i));
        info.SetIsCleared(true);
        info.SetClearTime(30.5f + static_cast<float>(i));
        info.SetFirstClearTime(45.25f + static_cast<float>(i));
        info.SetUsedItemNum(i % 7);
        info.SetTotalItemNum(8);
        info.SetFirstUsedItemNum(i % 5);
    }
    return records;
}

void SaveSixtyRecords(benchmark::State& state) {
    const std::vector<StageInfo> records = SixtyRecords();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::EncodeStoredText(records));
    }
}
BENCHMARK(SaveSixtyRecords)->Repetitions(5)->ReportAggregatesOnly(true);

void LoadSixtyRecords(benchmark::State& state) {
    // Encoded once ahead of the timed loop, so that only the decoding is measured.
    const std::string text = game::EncodeStoredText(SixtyRecords());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::DecodeStoredTextAs<std::vector<StageInfo>>(text));
    }
}
BENCHMARK(LoadSixtyRecords)->Repetitions(5)->ReportAggregatesOnly(true);

// Through the preference store, as the game does it: each save a committed SQLite write.
void SaveAndLoadSixtyRecordsThroughPrefs(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from sharing one database file.
    const auto path =
        std::filesystem::temp_directory_path() / ("qv-bench-" + std::to_string(::getpid()) + ".sqlite");
    engine::Prefs::Open(path);
    const std::vector<StageInfo> records = SixtyRecords();
    for (auto _ : state) {
        // One iteration is a save followed by a load of the same key, so the reported time is that
        // of the round trip.
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, records);
        benchmark::DoNotOptimize(
            SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY));
    }
    // Closed before the removal, so that the file is not deleted under an open store.
    engine::Prefs::Close();
    std::filesystem::remove(path);
}
BENCHMARK(SaveAndLoadSixtyRecordsThroughPrefs)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
