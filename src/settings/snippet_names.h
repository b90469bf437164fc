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

// The list the window starts with when the names file cannot be read.
inline constexpr const char* kDesignSnippetNames[] = {"Example Item", "My Item2", "Example3"};

} // namespace pagewick
