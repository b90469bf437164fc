#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pagewick {

// The largest file the editor reads: 256 MiB. Its text, held several times over while it is decoded
// and shown (UTF-8 of up to three bytes a byte, then two bytes a character in the text area), stays
// within the memory of an ordinary machine and far below the largest string Qt holds.
constexpr std::size_t kLargestFile = std::size_t{1} << 28;

// The whole content of a regular file (a symbolic link is followed), or nothing when the path names
// something else (a folder, a pipe, a device), when the file cannot be opened or read, or when it is
// larger than kLargestFile. Never waits for a writer: a pipe is refused before it is opened.
std::optional<std::string> readFileBytes(const std::string& path);

// Replaces the file's content in one step, as a save must: the bytes go to a temporary file beside it,
// which is then renamed over the file. A symbolic link is written through to the file it names (which
// is created where it does not exist yet) and stays a link. The old file's permissions are kept; a new
// file gets those the umask allows. Where the folder cannot take a temporary file but the file itself
// may be written, the file is written in place instead. An existing file that may not be written, or
// that is not a regular file, is refused. On failure false is returned, the old file is left as it
// was (save for an in-place write that failed midway) and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace pagewick
