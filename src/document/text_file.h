#pragma once

#include "text/codec.h"
#include "text/file_io.h"

#include <QString>

#include <cstddef>

namespace pagewick {

// A document file's text with its line ends as found, and how its bytes were decoded (see
// decodeBytes: UTF-8 with or without its byte-order mark, UTF-16 after its byte-order mark, otherwise
// 8-bit text).
struct TextFile {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// Throws cannotOpenFile(path) when the path is not a regular file, cannot be read, or is too large to
// be held in memory; nothing else changes then.
TextFile loadTextFile(const QString& path);

// Writes the text unchanged in the given encoding, the file replaced in one step. A character that 8-bit
// text cannot hold is written as a character reference; returns how many were (see
// characterReferencesNotice). A symbolic link at the path is treated as `links` says (a document's is
// followed). Throws cannotCreateFile(path), leaving the old file as it was.
std::size_t saveTextFile(const QString& path, const QString& text, Encoding encoding,
                         LinkRule links = LinkRule::Follow);

} // namespace pagewick
