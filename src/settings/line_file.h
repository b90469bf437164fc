#pragma once

#include "text/codec.h"
#include "text/lines.h"

#include <string>

namespace pagewick {

// A small text file held as its list of lines, written back in the encoding it was read in.
struct LineFile {
    LineList text;
    Encoding encoding = Encoding::Utf8;

    // Throws cannotOpenFile(path) when the file cannot be read.
    static LineFile load(const std::string& path);
    // Throws cannotCreateFile(path) when the file cannot be written; the old file then stays.
    void save(const std::string& path) const;

    // The file's bytes as save() writes them.
    std::string bytes() const;
};

} // namespace pagewick
