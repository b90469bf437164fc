#include "settings/line_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

namespace pagewick {

namespace {

struct ReadLine {
    std::string text; // UTF-8
    std::string bytes;
};

// A file's lines with the bytes each line had.
struct ReadLines {
    std::vector<ReadLine> lines;
    bool finalLineEnd = false;
    Encoding encoding = Encoding::Utf8;
};

bool isUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
}

std::string_view byteOrderMark(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8WithBom:
        return "\xEF\xBB\xBF";
    case Encoding::Utf16Le:
        return "\xFF\xFE";
    case Encoding::Utf16Be:
        return "\xFE\xFF";
    case Encoding::Utf8:
    case Encoding::EightBit:
        break;
    }
    return {};
}

// One line's bytes (or a line end's) in the file's encoding. In an 8-bit file a line is UTF-8 where it
// does not fit, and where its 8-bit bytes would read as other UTF-8 text ("Ã©" would come back as "é").
std::string encodeLine(std::string_view utf8, Encoding encoding) {
    if (encoding == Encoding::EightBit) {
        if (auto bytes = utf8ToEightBit(utf8); bytes && (*bytes == utf8 || !isValidUtf8(*bytes)))
            return std::move(*bytes);
        return encodeText(utf8, Encoding::Utf8).bytes;
    }
    return encodeText(utf8, encoding).bytes.substr(byteOrderMark(encoding).size());
}

ReadLines readLines(std::string_view bytes) {
    ReadLines read;
    const DecodedText whole = decodeBytes(bytes);
    read.encoding = whole.encoding;
    if (isUtf16(whole.encoding)) {
        LineList list = splitLines(whole.utf8);
        read.finalLineEnd = list.finalLineEnd;
        for (auto& line : list.lines) {
            std::string lineBytes = encodeLine(line, whole.encoding);
            read.lines.push_back({std::move(line), std::move(lineBytes)});
        }
        return read;
    }
    // Line ends are the same bytes in UTF-8 and in 8-bit text, and no other character holds them.
    bytes.remove_prefix(byteOrderMark(whole.encoding).size());
    LineList list = splitLines(bytes);
    read.finalLineEnd = list.finalLineEnd;
    for (auto& line : list.lines) {
        std::string text = isValidUtf8(line) ? line : eightBitToUtf8(line);
        read.lines.push_back({std::move(text), std::move(line)});
    }
    return read;
}

std::string encodeLines(const LineList& text, Encoding encoding, const ReadLines& old) {
    // Old line bytes fit into this file unless one of the two files is UTF-16 and the other not alike.
    const bool oldBytesFit = isUtf16(old.encoding) || isUtf16(encoding) ? old.encoding == encoding : true;
    const std::string lineEnd = encodeLine("\r\n", encoding);
    std::string bytes(byteOrderMark(encoding));
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (i > 0)
            bytes += lineEnd;
        const std::string& line = text.lines[i];
        if (oldBytesFit && i < old.lines.size() && old.lines[i].text == line)
            bytes += old.lines[i].bytes;
        else
            bytes += encodeLine(line, encoding);
    }
    if (text.finalLineEnd && !text.lines.empty())
        bytes += lineEnd;
    return bytes;
}

} // namespace

LineFile LineFile::load(const std::string& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw cannotOpenFile(path);
    return fromBytes(*bytes);
}

LineFile LineFile::fromBytes(std::string_view bytes) {
    ReadLines read = readLines(bytes);
    LineFile file{{{}, read.finalLineEnd}, read.encoding};
    for (auto& line : read.lines)
        file.text.lines.push_back(std::move(line.text));
    return file;
}

std::string LineFile::bytes(std::string_view replaced) const {
    std::string bytes = encodeLines(text, encoding, readLines(replaced));
    const Encoding readAs = decodeBytes(bytes).encoding;
    if (isUtf16(readAs) == isUtf16(encoding) && (readAs != Encoding::Utf8WithBom || encoding == readAs))
        return bytes;
    // Lines of different encodings that would read back as other text: 8-bit bytes that begin like a
    // UTF-16 byte-order mark, or a first line that begins with U+FEFF and so would pass for UTF-8's
    // byte-order mark. UTF-8 throughout, with a mark where the first line begins with one, reads back
    // as written.
    const bool mark = !text.lines.empty() && text.lines.front().starts_with("\xEF\xBB\xBF");
    return encodeLines(text, mark ? Encoding::Utf8WithBom : Encoding::Utf8, {});
}

void LineFile::save(const std::string& path) const {
    const auto replaced = readFileBytes(path);
    if (!writeFileAtomically(path, bytes(replaced.value_or(std::string()))))
        throw cannotCreateFile(path);
}

} // namespace pagewick
