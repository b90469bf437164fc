#include "document/text_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

#include <new>
#include <stdexcept>

namespace pagewick {

TextFile loadTextFile(const QString& path) {
    const std::string name = path.toStdString();
    try {
        const auto bytes = readFileBytes(name);
        if (!bytes)
            throw cannotOpenFile(name);
        const DecodedText decoded = decodeBytes(*bytes);
        return {QString::fromUtf8(decoded.utf8.data(), static_cast<qsizetype>(decoded.utf8.size())),
                decoded.encoding};
    } catch (const std::bad_alloc&) {
        throw cannotOpenFile(name);
    } catch (const std::length_error&) {
        throw cannotOpenFile(name);
    }
}

std::size_t saveTextFile(const QString& path, const QString& text, Encoding encoding, LinkRule links) {
    const QByteArray utf8 = text.toUtf8();
    const EncodedText encoded =
        encodeText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), encoding);
    if (!writeFileAtomically(path.toStdString(), encoded.bytes, links))
        throw cannotCreateFile(path.toStdString());
    return encoded.characterReferences;
}

} // namespace pagewick
