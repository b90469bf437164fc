#pragma once

#include "settings/line_file.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace pagewick {

// One line of "set.ini" to write: its index and its new text.
struct SettingLine {
    int index = 0;
    std::string text;

    bool operator==(const SettingLine&) const = default;
};

// The lines of "set.ini" in memory, addressed by index. The store never grows or shrinks: reading
// past the last line gives the empty text, and setting a line past the last one changes nothing.
class SettingsStore {
public:
    // Starts with the design lines, until load() replaces them.
    SettingsStore();

    // Replaces the whole store by the file. Throws cannotOpenFile(path).
    void load(const std::string& path);
    // Writes the store back as it is. Throws cannotCreateFile(path).
    void save(const std::string& path) const;
    // Writes the store into the file as the file is now, for when another editor may have written it
    // since load(): the lines setLine() changed take the store's text, every other line keeps what the
    // file holds. A file that cannot be read is written as save() writes it. Throws cannotCreateFile(path).
    void saveMerged(const std::string& path) const;

    // Takes all lines of the other store, or its first kHeldLines lines when it has more (a copy is
    // read only for its first lines); the listener stays.
    void copyLinesFrom(const SettingsStore& other);

    std::string line(int index) const;
    // A line that must hold a decimal integer; throws notAnInteger(line) otherwise.
    int integerLine(int index) const;
    void setLine(int index, const std::string& text);
    int lineCount() const { return static_cast<int>(file_.text.lines.size()); }

    // Writes a group of lines to the file at once: only these lines change in the file, and the
    // store takes them too, while its other changes stay pending until the next save. Throws
    // cannotOpenFile(path) when the file cannot be read (nothing is written then) and
    // cannotCreateFile(path) when it cannot be written.
    void writeLinesNow(const std::string& path, const std::vector<SettingLine>& lines);

    // The store as the file would hold it, for the hidden holder that shows it: of a store of more than
    // kHeldLines lines, only those first lines, each followed by CR LF. A text area of millions of lines
    // would take seconds and gigabytes to build, for a holder that nobody sees.
    static constexpr int kHeldLines = 10000;
    std::string text() const;

    // Called after every change of the store's content.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void changed() const;

    LineFile file_;
    std::set<int> changedLines_; // by setLine() since the store was loaded or copied
    std::function<void()> listener_;
};

} // namespace pagewick
