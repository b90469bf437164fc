#include "document/text_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

namespace pagewick {

namespace {

bool fitsIn8Bits(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

} // namespace

TextFile loadTextFile(const QString& path) {
    const auto bytes = readFileBytes(path.toStdString());
    if (!bytes)
        throw cannotOpenFile(path.toStdString());
    if (isValidUtf8(*bytes))
        return {QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())), Encoding::Utf8};
    return {QString::fromLatin1(bytes->data(), static_cast<qsizetype>(bytes->size())), Encoding::Latin1};
}

void saveTextFile(const QString& path, const QString& text, Encoding encoding) {
    const QByteArray bytes =
        encoding == Encoding::Latin1 && fitsIn8Bits(text) ? text.toLatin1() : text.toUtf8();
    if (!writeFileAtomically(path.toStdString(), bytes.toStdString()))
        throw cannotCreateFile(path.toStdString());
}

} // namespace pagewick
