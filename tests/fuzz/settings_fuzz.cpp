// The settings files' lines: read any bytes, write them back over themselves, change a line. Unchanged
// lines keep their bytes, line ends become CR LF, and whatever is written reads back as the same lines.

#include "fuzz_check.h"
#include "settings/line_file.h"
#include "settings/settings_store.h"
#include "settings/snippet_names.h"
#include "text/codec.h"
#include "text/file_io.h"
#include "text/user_error.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace pagewick;
using fuzz::require;

namespace {

// Whether every line end of the text is CR LF already.
bool onlyCrLf(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return false;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\r')
            ++i;
    }
    return true;
}

// The lines as a file holds them: an empty last line without a line end is no line, but a line end
// after the line before it; no lines have no line end.
LineList asWritten(LineList text) {
    if (!text.finalLineEnd && !text.lines.empty() && text.lines.back().empty()) {
        text.lines.pop_back();
        text.finalLineEnd = true;
    }
    text.finalLineEnd = text.finalLineEnd && !text.lines.empty();
    return text;
}

// What a user might put into a line: nothing, ASCII, 8-bit characters, characters 8-bit text cannot
// hold, and 8-bit characters whose bytes are UTF-8 of other characters.
constexpr const char* kNewLines[] = {
    "", "x", "\u00E9\u20AC\u201E", "\u5B8B\u4F53", "\U0001F600", "\u00C3\u00A9", "\uFEFFmark"};

// A file of this process's own, in memory where the system offers a folder there: every input writes
// it. It goes when the process ends.
class SettingsFile {
public:
    SettingsFile() {
        namespace fs = std::filesystem;
        const fs::path folder =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path_ = (folder / ("pagewick-fuzz-settings-" + std::to_string(::getpid()) + ".ini")).string();
    }
    ~SettingsFile() { std::filesystem::remove(path_); }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const LineFile file = LineFile::fromBytes(input);
    const std::string written = file.bytes(input);
    if (onlyCrLf(decodeBytes(input).utf8))
        require(written == input, "a file nothing changed is written back byte for byte");
    const LineFile reread = LineFile::fromBytes(written);
    require(reread.text == file.text, "the written file reads as the same lines");
    require(reread.bytes(written) == written, "a second write changes nothing");

    // One line changed: with or without the old file's bytes at hand, the file reads back as its lines,
    // and the snippet names' file too.
    LineFile changed = file;
    if (!changed.text.lines.empty())
        changed.text.lines[size % changed.text.lines.size()] = kNewLines[size % std::size(kNewLines)];
    for (const std::string_view replaced : {input, std::string_view()}) {
        require(LineFile::fromBytes(changed.bytes(replaced)).text == asWritten(changed.text),
                "a changed file reads back as its lines");
        const SnippetNames names{changed.text.lines, changed.encoding};
        require(LineFile::fromBytes(names.bytes(replaced)).text ==
                    LineList{names.names, !names.names.empty()},
                "the snippet names read back");
    }

    // The settings store over a real file: its lines as read, a change written at once, then the rest.
    static const SettingsFile settingsFile;
    const std::string& path = settingsFile.path();
    require(writeFileAtomically(path, std::string(input)), "the settings file is written");
    SettingsStore store;
    store.load(path);
    require(store.lineCount() == static_cast<int>(file.text.lines.size()), "the store holds every line");
    for (int i = 0; i < store.lineCount(); ++i) {
        require(store.line(i) == file.text.lines[static_cast<std::size_t>(i)], "the store's lines");
        try {
            store.integerLine(i);
        } catch (const UserError&) {
        }
    }
    store.writeLinesNow(path, {{0, "\u5B8B"}, {store.lineCount() - 1, "x"}});
    store.setLine(static_cast<int>(size % 41), "\u00E9");
    store.save(path);
    SettingsStore reloaded;
    reloaded.load(path);
    require(reloaded.text() == store.text(), "the saved store reads back as it was");
    return 0;
}
