// Reading and writing the settings files, as start-up, close and the colour panels do.

#include "settings/line_file.h"
#include "settings/settings_store.h"
#include "settings/snippet_names.h"
#include "toolbar/colour_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace pagewick::bench {
namespace {

namespace fs = std::filesystem;

// A fresh copy of the delivered settings files in a folder of its own, removed at the end.
class SettingsFolder {
public:
    SettingsFolder() {
        std::string pattern = (fs::temp_directory_path() / "pagewick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        fs::copy(PAGEWICK_DATA, folder_, fs::copy_options::recursive);
    }
    ~SettingsFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    std::string path(const char* name) const { return (folder_ / name).string(); }

private:
    fs::path folder_;
};

void BM_LoadSettings(benchmark::State& state) {
    const SettingsFolder folder;
    SettingsStore store;
    for (auto _ : state) {
        store.load(folder.path("set.ini"));
        benchmark::DoNotOptimize(store.lineCount());
    }
}
BENCHMARK(BM_LoadSettings);

void BM_SaveSettings(benchmark::State& state) {
    const SettingsFolder folder;
    SettingsStore store;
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

} // namespace
} // namespace pagewick::bench
