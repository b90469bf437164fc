#pragma once

#include "text/codec.h"

#include <string>
#include <string_view>
#include <vector>

namespace pagewick {

// "DB/ItemNames.ini": the names of the snippet library, one per line, each followed by CR LF. Lines
// are read and written as LineFile reads and writes them.
struct SnippetNames {
    std::vector<std::string> names;
    Encoding encoding = Encoding::Utf8;

    // Throws cannotOpenFile(path).
    static SnippetNames load(const std::string& path);
    // Throws cannotCreateFile(path). A name that reads as the old file's line at its place keeps that
    // line's bytes.
    void save(const std::string& path) const;

    // The file's bytes as save() writes them over a file holding `replaced`.
    std::string bytes(std::string_view replaced = {}) const;
};

// The names to write at close when another editor may have written the file since this one read it:
// this editor's list, then the names the file holds now that were not in it when this editor read it
// and that this list lacks (another editor added them). A name this editor removed stays removed.
std::vector<std::string> mergedSnippetNames(const std::vector<std::string>& read,
                                            const std::vector<std::string>& current,
                                            const std::vector<std::string>& onDisk);

// The list the window starts with when the names file cannot be read.
inline constexpr const char* kDesignSnippetNames[] = {"Example Item", "My Item2", "Example3"};

} // namespace pagewick
