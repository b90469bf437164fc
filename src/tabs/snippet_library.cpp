#include "tabs/snippet_library.h"

#include "text/file_io.h"
#include "text/lines.h"

#include <string_view>

namespace pagewick {

namespace {

constexpr std::string_view kFolder = "DB/";
constexpr std::string_view kExtension = ".txt";

// A target formed by snippetPath() whose name cannot lead the file out of the snippet folder.
bool staysInFolder(std::string_view target) {
    if (target.size() < kFolder.size() + kExtension.size() || !target.starts_with(kFolder) ||
        !target.ends_with(kExtension))
        return false;
    const std::string_view name =
        target.substr(kFolder.size(), target.size() - kFolder.size() - kExtension.size());
    constexpr std::string_view kSeparators("/\\\0", 3);
    return name.find_first_of(kSeparators) == std::string_view::npos && name != "." && name != "..";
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
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw cannotOpenFile(path);
    DecodedText decoded = decodeBytes(*bytes);
    return {joinLines(splitLines(decoded.utf8)), decoded.encoding};
}

EncodedText snippetBytes(const SnippetText& snippet) {
    return encodeText(joinLines(splitLines(snippet.text)), snippet.encoding);
}

std::size_t writeSnippet(const std::string& target, const SnippetText& snippet) {
    const EncodedText encoded = snippetBytes(snippet);
    if (!staysInFolder(target) || !writeFileAtomically(target, encoded.bytes))
        throw cannotCreateFile(target);
    return encoded.characterReferences;
}

} // namespace pagewick
