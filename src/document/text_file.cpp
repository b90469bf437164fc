/*
 * Reads and writes document files and records a stamp of each: its size, its modification time, an
 * MD5 hash of its bytes and the moment the stamp was taken. changedSince later compares a file
 * against its stamp. Loading decodes the bytes through decodeBytes and turns a failed allocation
 * into the same error as an unreadable file. Saving encodes the text, replaces the file in one
 * step and stamps it again from the bytes just written.
 */
#include "document/text_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

#include <new>
#include <stdexcept>

namespace pagewick {

namespace {

constexpr std::size_t kBinaryLookout = 64 * 1024;

QByteArray hashOf(std::string_view bytes) {
    // The hash is only compared with another stamp's hash, to tell whether the bytes are still the
    // same.
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5);
}

} // namespace

FileStamp stampOf(const QString& path, std::string_view bytes) {
    const QFileInfo info(path);
    // A missing file gets a default stamp whose exists is false, and changedSince never reports a
    // change against such a stamp.
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified().toMSecsSinceEpoch(), hashOf(bytes),
            QDateTime::currentMSecsSinceEpoch()};
}

bool changedSince(const QString& path, FileStamp& stamp) {
    if (!stamp.exists)
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    constexpr qint64 kCoarseClock = 2000;
    // Example: a file modified at 10:00:00.000 and stamped at 10:00:03.000 has a gap of 3000 ms,
    // more than 2000, so an equal size and time are trusted without reading the file. Stamped at
    // 10:00:01.000, the gap is too small and the bytes are read and hashed.
    if (info.size() == stamp.size && modified == stamp.modified && stamp.taken - modified > kCoarseClock)
        return false;
    if (info.size() != stamp.size)
        return true;
    const auto bytes = readFileBytes(path.toStdString());
    // A file that can no longer be read counts as changed.
    if (!bytes || hashOf(*bytes) != stamp.hash)
        return true;
    // The bytes are the same under a new time, so the stamp takes the new time; a touch without a
    // rewrite then skips the read at the next check.
    stamp.modified = modified;
    return false;
}

bool looksBinary(std::string_view bytes) {
    // UTF-16 text holds NUL bytes; it is known by its byte-order mark.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return false;
    // Only the first 64 KB are searched, so judging a large file costs no full scan.
    return bytes.substr(0, kBinaryLookout).find('\0') != std::string_view::npos;
}

TextFile loadTextFile(const QString& path) {
    const std::string name = path.toStdString();
    try {
        const auto bytes = readFileBytes(name);
        if (!bytes)
            throw cannotOpenFile(name);
        const DecodedText decoded = decodeBytes(*bytes);
        return {QString::fromUtf8(decoded.utf8.data(), static_cast<qsizetype>(decoded.utf8.size())),
                decoded.encoding, stampOf(path, *bytes), looksBinary(*bytes)};
    } catch (const std::bad_alloc&) {
        throw cannotOpenFile(name);
    } catch (const std::length_error&) {
        throw cannotOpenFile(name);
    }
}

std::size_t saveTextFile(const QString& path, const QString& text, Encoding encoding, LinkRule links,
                         FileStamp* stamp) {
    const QByteArray utf8 = text.toUtf8();
    const EncodedText encoded =
        encodeText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), encoding);
    if (!writeFileAtomically(path.toStdString(), encoded.bytes, links))
        throw cannotCreateFile(path.toStdString());
    // The stamp is taken from the encoded bytes, the ones now in the file, not from the text.
    if (stamp)
        *stamp = stampOf(path, encoded.bytes);
    return encoded.characterReferences;
}

} // namespace pagewick
