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

// What a save does with a symbolic link standing at the path it writes.
enum class LinkRule {
    // Written through to the file it names, wherever that is: a user's document.
    Follow,
    // Written through only when the file it names lies inside the current folder by its real path;
    // a link leading out of it is refused and stays. The editor's own files (settings, snippets).
    FollowInside,
    // Never followed: the link, or any other file standing there but a folder, is replaced by a
    // regular file. Scratch files the editor rewrites each time (the preview's page).
    Replace,
};

// Whether the path may be read or written as one of the editor's own files: it is no symbolic link,
// or a link whose file (every link followed) lies inside the current folder by its real path.
bool staysInsideWorkingFolder(const std::string& path);

// Replaces the file's content in one step, as a save must: the bytes go to a temporary file beside it,
// with a short name whatever the file's name, which is then renamed over the file. A symbolic link is
// treated as `links` says; a followed link stays a link, and the file it names is created where it does
// not exist yet. The old file's permissions are kept; a new file gets those the umask allows. An
// existing file that may not be written, or that is not a regular file, is refused.
//
// A document (LinkRule::Follow) with several hard links is written in place so that every link sees
// the new text; so is a file whose folder takes no temporary file but which may itself be written.
// Such a write first reserves the whole new size and keeps a copy of the old bytes in the recovery
// folder (savesRecoveryFolder()) until it is done; a write that fails midway puts the old bytes back,
// and a kill leaves them in that copy. Without a place for the copy the file is not written.
//
// On failure false is returned and the old file is left as it was. A temporary file left behind by a
// save that was killed is removed by the next save beside it, or by removeLeftoverTemporaryFiles().
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         LinkRule links = LinkRule::Follow);

// The folder inside the recovery folder where saves keep their notes and the old bytes of files being
// written in place: for a copy NAME.old, NAME.path holds the path of the file it was. Empty when there
// is no recovery folder.
std::string savesRecoveryFolder();

// Removes the temporary files of saves that were killed before they ended (their notes are kept in
// savesRecoveryFolder()), wherever those files are; a save still running in another editor keeps its
// own. Called once at start.
void removeLeftoverTemporaryFiles();

} // namespace pagewick
