// Reading and writing the settings files, as start-up, close and the colour panels do.

#include "settings/line_file.h"
#include "settings/settings_store.h"
#include "settings/snippet_names.h"
#include "text/file_io.h"
#include "toolbar/colour_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace pagewick::bench {
namespace {

namespace fs = std::filesystem;

// A fresh copy of the delivered settings files in a folder of its own, removed at the end.
class SettingsFolder {
public:
    // mkdtemp replaces the XXXXXX in place, so the writable buffer of `pattern` holds the real
    // folder name afterwards.
    SettingsFolder() {
        std::string pattern = (fs::temp_directory_path() / "pagewick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        // Every benchmark copies the delivered data into a new folder, so a file written by one
        // run never becomes the input of another.
        fs::copy(PAGEWICK_DATA, folder_, fs::copy_options::recursive);
    }
    // Ignores errors so that the destructor never throws while a benchmark is unwinding.
    ~SettingsFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Copying is forbidden because two copies would both remove the same folder.
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    std::string path(const char* name) const { return (folder_ / name).string(); }

private:
    fs::path folder_;
};

void BM_LoadSettings(benchmark::State& state) {
    const SettingsFolder folder;
    SettingsStore store;
    // One store is reused across iterations, so every load after the first replaces contents that
    // were already loaded.
    for (auto _ : state) {
        store.load(folder.path("set.ini"));
        // Reading lineCount keeps the load from being optimised away.
        benchmark::DoNotOptimize(store.lineCount());
    }
}
BENCHMARK(BM_LoadSettings);

void BM_SaveSettings(benchmark::State& state) {
    const SettingsFolder folder;
    SettingsStore store;
    // Loaded once outside the loop; each iteration then writes the same contents over the file.
    store.load(folder.path("set.ini"));
    for (auto _ : state)
        store.save(folder.path("set.ini"));
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

// The colour panel's "OK": twelve lines written into the file at once.
void BM_WriteSettingLinesNow(benchmark::State& state) {
    const SettingsFolder folder;
    SettingsStore store;
    store.load(folder.path("set.ini"));
    // The lines are built once, so the loop times only the write into the file.
    const std::vector<SettingLine> lines = colourSetLines(defaultColourSet());
    for (auto _ : state)
        store.writeLinesNow(folder.path("set.ini"), lines);
}
BENCHMARK(BM_WriteSettingLinesNow)->Unit(benchmark::kMicrosecond);

void BM_LoadInitFile(benchmark::State& state) {
    const SettingsFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(LineFile::load(folder.path("DB/init.ini")));
}
BENCHMARK(BM_LoadInitFile);

void BM_SaveInitFile(benchmark::State& state) {
    const SettingsFolder folder;
    // Each save writes the loaded contents back to the file it came from, so the input never
    // changes between iterations.
    const LineFile file = LineFile::load(folder.path("DB/init.ini"));
    for (auto _ : state)
        file.save(folder.path("DB/init.ini"));
}
BENCHMARK(BM_SaveInitFile)->Unit(benchmark::kMicrosecond);

void BM_LoadSnippetNames(benchmark::State& state) {
    const SettingsFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(SnippetNames::load(folder.path("DB/ItemNames.ini")));
}
BENCHMARK(BM_LoadSnippetNames);

void BM_SaveSnippetNames(benchmark::State& state) {
    const SettingsFolder folder;
    const SnippetNames names = SnippetNames::load(folder.path("DB/ItemNames.ini"));
    for (auto _ : state)
        names.save(folder.path("DB/ItemNames.ini"));
}
BENCHMARK(BM_SaveSnippetNames)->Unit(benchmark::kMicrosecond);

// A set.ini of millions of empty lines (5,000,000: 10 MB) after its 41 settings lines: start-up reads
// it, close writes it back; both in time and memory proportional to its bytes.
class LargeSettings {
public:
    // folder_ is the only member and is made before the body runs, so set.ini already exists when
    // it is read here.
    explicit LargeSettings(int extraLines) {
        std::string bytes = readFileBytes(folder_.path("set.ini")).value();
        // Each extra line adds exactly two bytes (CR LF), so 1,000,000 lines add 2 MB and
        // 5,000,000 add 10 MB.
        bytes.reserve(bytes.size() + 2 * static_cast<std::size_t>(extraLines));
        for (int i = 0; i < extraLines; ++i)
            bytes += "\r\n";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before any benchmark opens it.
        std::ofstream(folder_.path("set.ini"), std::ios::binary) << bytes;
    }
    std::string path() const { return folder_.path("set.ini"); }

private:
    SettingsFolder folder_;
};

void BM_LoadSettingsOfMillionsOfLines(benchmark::State& state) {
    const LargeSettings settings(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new store in each iteration means every load starts from an empty store.
        SettingsStore store;
        store.load(settings.path());
        benchmark::DoNotOptimize(store.lineCount());
    }
    // Throughput is the enlarged file's size times the number of iterations.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(settings.path())));
}
BENCHMARK(BM_LoadSettingsOfMillionsOfLines)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

void BM_SaveSettingsOfMillionsOfLines(benchmark::State& state) {
    const LargeSettings settings(static_cast<int>(state.range(0)));
    SettingsStore store;
    store.load(settings.path());
    // Changes one settings line, so each merged save has a change to write into the large file.
    store.setLine(40, "true");
    for (auto _ : state)
        store.saveMerged(settings.path());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(settings.path())));
}
BENCHMARK(BM_SaveSettingsOfMillionsOfLines)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pagewick::bench
