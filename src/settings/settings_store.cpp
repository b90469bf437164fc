/*
 * Keeps "set.ini" in memory as a LineFile of fixed length and records which indexes setLine()
 * really changed, so saveMerged() can lay only those over a file another editor may have
 * rewritten. load() and copyLinesFrom() reset that record, and each content change ends in
 * changed(), which calls the listener when one is set.
 */
#include "settings/settings_store.h"

#include "settings/design_settings.h"
#include "text/integer.h"
#include "text/user_error.h"

namespace pagewick {

namespace {

// Checks the index against the file's own line count, so a write past the end is dropped and the
// lines never grow; the result tells the caller whether a line was written.
bool setFileLine(LineFile& file, int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(file.text.lines.size()))
        return false;
    file.text.lines[static_cast<std::size_t>(index)] = text;
    return true;
}

} // namespace

SettingsStore::SettingsStore() : file_{designSettingsLines(), Encoding::Utf8} {}

void SettingsStore::load(const std::string& path) {
    file_ = LineFile::load(path);
    // The loaded file becomes the new baseline, so earlier edits must no longer be merged over it.
    changedLines_.clear();
    changed();
}

void SettingsStore::save(const std::string& path) const {
    file_.save(path);
}

void SettingsStore::saveMerged(const std::string& path) const {
    LineFile onDisk;
    try {
        onDisk = LineFile::load(path);
    } catch (const UserError&) {
        file_.save(path);
        return;
    }
    // Only indexes this store changed are copied; one beyond the disk file's length is dropped.
    for (const int index : changedLines_)
        setFileLine(onDisk, index, line(index));
    onDisk.save(path);
}

void SettingsStore::copyLinesFrom(const SettingsStore& other) {
    if (other.lineCount() <= kHeldLines) {
        file_ = other.file_;
    } else {
        const auto& lines = other.file_.text.lines;
        file_ = {{{lines.begin(), lines.begin() + kHeldLines}, true}, other.file_.encoding};
    }
    changedLines_.clear();
    changed();
}

std::string SettingsStore::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    return file_.text.lines[static_cast<std::size_t>(index)];
}

int SettingsStore::integerLine(int index) const {
    return parseInteger(line(index));
}

void SettingsStore::setLine(int index, const std::string& text) {
    // Records the index only when the text really differs, while changed() below still fires for
    // any index in range.
    if (index >= 0 && index < lineCount() && line(index) != text)
        changedLines_.insert(index);
    if (setFileLine(file_, index, text))
        changed();
}

void SettingsStore::writeLinesNow(const std::string& path, const std::vector<SettingLine>& lines) {
    LineFile onDisk = LineFile::load(path);
    for (const auto& [index, text] : lines)
        setFileLine(onDisk, index, text);
    onDisk.save(path);
    bool any = false;
    for (const auto& [index, text] : lines)
        any = setFileLine(file_, index, text) || any;
    if (any)
        changed();
}

std::string SettingsStore::text() const {
    if (lineCount() <= kHeldLines)
        return joinLines(file_.text);
    const auto& lines = file_.text.lines;
    return joinLines({{lines.begin(), lines.begin() + kHeldLines}, true});
}

void SettingsStore::changed() const {
    if (listener_)
        listener_();
}

} // namespace pagewick
