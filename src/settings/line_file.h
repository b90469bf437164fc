#pragma once

#include "text/codec.h"
#include "text/lines.h"

#include <string>
#include <string_view>

namespace pagewick {

// A small text file held as its list of lines. Each line is read on its own: a line that is valid
// UTF-8 is UTF-8, any other line is 8-bit text; a file that starts with a UTF-16 byte-order mark is
// UTF-16 throughout. A line that nothing changed is written back as the bytes it had; a changed line is
// written in the file's encoding where it fits, otherwise as UTF-8.
struct LineFile {
    LineList text;
    // Utf8 or Utf8WithBom when every line is UTF-8, EightBit when one is not, or a UTF-16.
    Encoding encoding = Encoding::Utf8;

    // Throws cannotOpenFile(path) when the file cannot be read. A symbolic link is followed wherever
    // it leads: reading brings the bytes to the user's own screen only.
    static LineFile load(const std::string& path);
    static LineFile fromBytes(std::string_view bytes);
    // Throws cannotCreateFile(path) when the file cannot be written, or when it is a symbolic link that
    // leads out of the current folder (the link stays); the old file then stays. The lines
    // that still read as the old file's line at their place keep that line's bytes.
    void save(const std::string& path) const;

    // The file's bytes as save() writes them over a file holding `replaced`.
    std::string bytes(std::string_view replaced = {}) const;
};

} // namespace pagewick
