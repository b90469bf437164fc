/*
 * Reads and writes the snippet-name list through LineFile, and merges an edited list with the
 * names the file holds now.
 */
#include "settings/snippet_names.h"

#include "settings/line_file.h"

#include <set>

namespace pagewick {

namespace {

LineFile asLineFile(const SnippetNames& names) {
    return {{names.names, true}, names.encoding};
}

} // namespace

SnippetNames SnippetNames::load(const std::string& path) {
    LineFile file = LineFile::load(path);
    return {std::move(file.text.lines), file.encoding};
}

std::string SnippetNames::bytes(std::string_view replaced) const {
    return asLineFile(*this).bytes(replaced);
}

void SnippetNames::save(const std::string& path) const {
    asLineFile(*this).save(path);
}

std::vector<std::string> mergedSnippetNames(const std::vector<std::string>& read,
                                            const std::vector<std::string>& current,
                                            const std::vector<std::string>& onDisk) {
    // Every name this editor has seen, so a name on disk counts as new only if neither list held
    // it. Example: read {A, B}, current {A, C} and disk {A, B, D, D} give {A, C, D}: B stays
    // removed and D is added once.
    std::set<std::string> known(read.begin(), read.end());
    known.insert(current.begin(), current.end());
    std::vector<std::string> merged = current;
    for (const auto& name : onDisk)
        if (known.insert(name).second)
            merged.push_back(name);
    return merged;
}

} // namespace pagewick
