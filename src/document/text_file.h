#pragma once

#include "text/codec.h"
#include "text/file_io.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string_view>

namespace pagewick {

// What a file was when the editor last read or wrote it, so that a change by another program shows.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    QByteArray hash;     // of its bytes
    qint64 taken = 0;    // when the stamp was taken, milliseconds since the epoch

    // The same file: what was taken when does not count.
    bool operator==(const FileStamp& other) const {
        return exists == other.exists && size == other.size && modified == other.modified &&
               hash == other.hash;
    }
};

// The stamp of the file at path, which holds the bytes.
FileStamp stampOf(const QString& path, std::string_view bytes);

// Whether the file at path is no longer the one the stamp describes. A file that is gone, or that was
// only touched (its bytes the same), has not changed; the stamp then takes the file's new time. The
// bytes are compared when the size or the time differs, or when the time is too close to the moment
// the stamp was taken to tell a later write by it (file systems keep time in coarse ticks).
bool changedSince(const QString& path, FileStamp& stamp);

// A file with a NUL byte among its first 64 KB is not text (unless a UTF-16 byte-order mark starts it):
// saving it as text would change its bytes.
bool looksBinary(std::string_view bytes);

// A document file's text with its line ends as found, and how its bytes were decoded (see
// decodeBytes: UTF-8 with or without its byte-order mark, UTF-16 after its byte-order mark, otherwise
// 8-bit text).
struct TextFile {
    QString text;
    Encoding encoding = Encoding::Utf8;
    FileStamp stamp;
    bool binary = false; // see looksBinary
};

// Throws cannotOpenFile(path) when the path is not a regular file, cannot be read, or is too large to
// be held in memory; nothing else changes then.
TextFile loadTextFile(const QString& path);

// Writes the text unchanged in the given encoding, the file replaced in one step. A character that 8-bit
// text cannot hold is written as a character reference; returns how many were (see
// characterReferencesNotice). A symbolic link at the path is treated as `links` says (a document's is
// followed). Throws cannotCreateFile(path), leaving the old file as it was. The file's new stamp goes to
// `stamp` when one is given.
std::size_t saveTextFile(const QString& path, const QString& text, Encoding encoding,
                         LinkRule links = LinkRule::Follow, FileStamp* stamp = nullptr);

} // namespace pagewick
