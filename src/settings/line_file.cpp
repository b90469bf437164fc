#include "settings/line_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

namespace pagewick {

LineFile LineFile::load(const std::string& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw cannotOpenFile(path);
    auto decoded = decodeBytes(*bytes);
    return {splitLines(decoded.utf8), decoded.encoding};
}

std::string LineFile::bytes() const {
    const std::string joined = joinLines(text);
    // A line typed into the editor that does not fit in 8 bits is kept by writing the file as UTF-8.
    return encodeText(joined, encoding).value_or(joined);
}

void LineFile::save(const std::string& path) const {
    if (!writeFileAtomically(path, bytes()))
        throw cannotCreateFile(path);
}

} // namespace pagewick
