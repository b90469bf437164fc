#pragma once

#include "text/codec.h"

#include <QString>

namespace pagewick {

// A document file's text with its line ends as found, and how its bytes were decoded.
struct TextFile {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// Throws cannotOpenFile(path) when the file cannot be read.
TextFile loadTextFile(const QString& path);

// Writes the text unchanged in the given encoding (as UTF-8 when a character does not fit in 8 bits);
// the file is replaced in one step. Throws cannotCreateFile(path), leaving the old file as it was.
void saveTextFile(const QString& path, const QString& text, Encoding encoding);

} // namespace pagewick
