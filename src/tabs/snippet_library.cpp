#include "tabs/snippet_library.h"

#include "text/file_io.h"
#include "text/lines.h"

#include <algorithm>
#include <string_view>

namespace pagewick {

namespace {

constexpr std::string_view kFolder = "DB/";
constexpr std::string_view kExtension = ".txt";

// Whether the name may name a file of the snippet folder: no path separator, not "." or "..", and no
// control character (C0, DEL or C1, which would cut the path short, break the list file's lines or
// hide in a file name).
bool usableAsFileName(std::string_view name) {
    if (name == "." || name == "..")
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
        // U+0080 to U+009F in UTF-8.
        if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(name[i + 1]) >= 0x80)
            return false;
    }
    return true;
}

// A path formed by snippetPath() from a name that may name a file of the snippet folder.
bool staysInFolder(std::string_view target) {
    if (target.size() < kFolder.size() + kExtension.size() || !target.starts_with(kFolder) ||
        !target.ends_with(kExtension))
        return false;
    return usableAsFileName(
        target.substr(kFolder.size(), target.size() - kFolder.size() - kExtension.size()));
}

// Where nothing else marks a snippet file as UTF-8 (a character beyond ASCII, a byte-order mark), it is
// 8-bit text.
bool onlyAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The index of the selected entry; throws listIndexOutOfBounds() when none is selected.
std::size_t selectedIndex(const SnippetList& list) {
    if (list.selected < 0 || static_cast<std::size_t>(list.selected) >= list.names.size())
        throw listIndexOutOfBounds();
    return static_cast<std::size_t>(list.selected);
}

} // namespace

std::string snippetPath(const std::string& name) {
    return std::string(kFolder) + name + std::string(kExtension);
}

std::string selectedName(const SnippetList& list) {
    return list.names[selectedIndex(list)];
}

void addItem(SnippetList& list, const std::string& name) {
    list.names.push_back(name);
    list.selected = static_cast<int>(list.names.size()) - 1;
}

void renameSelected(SnippetList& list, const std::string& name) {
    list.names[selectedIndex(list)] = name;
    list.selected = -1;
}

std::string saveTarget(const std::string& mode, const SnippetList& list, const std::string& nameField) {
    return snippetPath(mode == kNamedAfterField ? nameField : selectedName(list));
}

std::string savingAsCaption(const std::string& target) {
    return "Saving as : " + target;
}

SnippetText readSnippet(const std::string& path) {
    const auto bytes = staysInFolder(path) ? readFileBytes(path) : std::nullopt;
    if (!bytes)
        throw cannotOpenFile(path);
    DecodedText decoded = decodeBytes(*bytes);
    const Encoding encoding =
        decoded.encoding == Encoding::Utf8 && onlyAscii(*bytes) ? Encoding::EightBit : decoded.encoding;
    return {joinLines(splitLines(decoded.utf8)), encoding};
}

EncodedText snippetBytes(const SnippetText& snippet) {
    return encodeText(joinLines(splitLines(snippet.text)), snippet.encoding);
}

std::size_t writeSnippet(const std::string& target, const SnippetText& snippet) {
    const EncodedText encoded = snippetBytes(snippet);
    if (!staysInFolder(target) || !writeFileAtomically(target, encoded.bytes, LinkRule::FollowInside))
        throw cannotCreateFile(target);
    return encoded.characterReferences;
}

} // namespace pagewick
