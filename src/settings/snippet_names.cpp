#include "settings/snippet_names.h"

#include "text/file_io.h"
#include "text/lines.h"
#include "text/user_error.h"

namespace pagewick {

SnippetNames SnippetNames::load(const std::string& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw cannotOpenFile(path);
    auto decoded = decodeBytes(*bytes);
    return {splitLines(decoded.utf8).lines, decoded.encoding};
}

std::string SnippetNames::bytes() const {
    std::string text;
    for (const auto& name : names)
        text += name + "\r\n";
    return encodeText(text, encoding).value_or(text);
}

void SnippetNames::save(const std::string& path) const {
    if (!writeFileAtomically(path, bytes()))
        throw cannotCreateFile(path);
}

} // namespace pagewick
