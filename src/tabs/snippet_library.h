#pragma once

#include "text/codec.h"
#include "text/user_error.h"

#include <string>
#include <vector>

namespace pagewick {

// A command that needs the selected entry of the item list found none.
inline UserError listIndexOutOfBounds() {
    return UserError("List index out of bounds");
}

// The save-name mode, held as the text of the hidden field Edit110: "Save" names the file after the
// selected entry (kNamedAfterEntry, the text at start) or after the name field Edit108
// (kNamedAfterField). Any text other than kNamedAfterField names it after the selected entry.
inline constexpr char kNamedAfterEntry[] = "NA";
inline constexpr char kNamedAfterField[] = "go";

// The file of the snippet called name: "DB/" + name + ".txt", the name taken verbatim, blanks
// included ("DB/.txt" for an empty name).
std::string snippetPath(const std::string& name);

// The item list ListBox1: its entries in order and the index of the selected one (-1: none).
struct SnippetList {
    std::vector<std::string> names;
    int selected = -1;

    bool operator==(const SnippetList&) const = default;
};

// The name of the selected entry: the item a double-click on the list opens. Throws
// listIndexOutOfBounds() when no entry is selected.
std::string selectedName(const SnippetList& list);

// "Add Item" BitBtn34: appends the name as the last entry and selects it. Names are not checked: an
// empty name or one already in the list is added as it is.
void addItem(SnippetList& list, const std::string& name);

// "Edit Item" Button89, after it has shown the editor, hidden "Close" and set the mode to
// kNamedAfterField: the selected entry takes the name in its place and then no entry is selected.
// Throws listIndexOutOfBounds() and renames nothing when no entry is selected.
void renameSelected(SnippetList& list, const std::string& name);

// "Save" BitBtn35: the target path that "Ok" writes to (the hidden field Edit112), named after the name
// field in the kNamedAfterField mode and after the selected entry otherwise. Throws
// listIndexOutOfBounds() when it needs the selected entry and none is selected.
std::string saveTarget(const std::string& mode, const SnippetList& list, const std::string& nameField);

// The caption of Label88 on the save confirmation Panel66 for a target path.
std::string savingAsCaption(const std::string& target);

// A snippet as the editor Memo11 shows it: UTF-8 text with CR LF between lines, and how the bytes of
// its file were decoded, so that saving writes it back the same way. A new editor holds SnippetText{}:
// snippet files are 8-bit text unless their file was UTF-8 or UTF-16 before.
struct SnippetText {
    std::string text;
    Encoding encoding = Encoding::EightBit;

    bool operator==(const SnippetText&) const = default;
};

// Opening a snippet file: its whole content, every CR LF, lone CR and lone LF a line break (CR LF in
// the text). A file of ASCII only is 8-bit text. Throws cannotOpenFile(path) when the file is missing
// or cannot be read, and when the path is not "DB/" + name + ".txt" for a name that writeSnippet()
// takes.
SnippetText readSnippet(const std::string& path);

// The bytes of a snippet file: the text as it is, with CR LF between its lines (a line break written
// any other way becomes CR LF) and nothing added after the last line, in the snippet's encoding; a
// character that 8-bit text cannot hold is written as a character reference.
EncodedText snippetBytes(const SnippetText& snippet);

// "Ok" Button91: replaces the target file whole with the snippet's bytes, in one step. Throws
// cannotCreateFile(target), with nothing changed on disk, when the file cannot be written, and also
// when the target is not "DB/" + name + ".txt" for a name that keeps the file in the folder: a name
// holding "/", "\", a NUL, a line break or another control character, or the name "." or "..", is
// refused; so is a symbolic link leading out of the working folder. Returns how many characters were
// written as character references.
std::size_t writeSnippet(const std::string& target, const SnippetText& snippet);

} // namespace pagewick
