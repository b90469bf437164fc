#pragma once

#include "text/codec.h"

#include <string>
#include <vector>

namespace pagewick {

// "DB/ItemNames.ini": the names of the snippet library, one per line, each followed by CR LF.
struct SnippetNames {
    std::vector<std::string> names;
    Encoding encoding = Encoding::Utf8;

    // Throws cannotOpenFile(path).
    static SnippetNames load(const std::string& path);
    // Throws cannotCreateFile(path).
    void save(const std::string& path) const;

    std::string bytes() const;
};

// The list the window starts with when the names file cannot be read.
inline constexpr const char* kDesignSnippetNames[] = {"Example Item", "My Item2", "Example3"};

} // namespace pagewick
