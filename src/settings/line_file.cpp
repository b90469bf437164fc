#include "settings/line_file.h"

#include "text/file_io.h"
#include "text/user_error.h"

#include <optional>

namespace pagewick {

namespace {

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

// Calls `each` with every line of the text in turn, as splitLines() splits it; returns whether a line
// end follows the last line. Nothing is copied: a settings file may hold millions of lines.
template <typename Each> bool forEachLine(std::string_view text, Each&& each) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            each(text.substr(start));
            return false;
        }
        each(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return !text.empty();
}

// UTF-8 text of one line of an 8-bit or UTF-8 file.
std::string lineText(std::string_view line) {
    return isValidUtf8(line) ? std::string(line) : eightBitToUtf8(line);
}

// The lines of the file being replaced, walked once from the first, so that a line nothing changed
// keeps its bytes.
class OldLines {
public:
    explicit OldLines(std::string_view bytes) {
        DecodedText whole = decodeBytes(bytes);
        encoding_ = whole.encoding;
        if (isUtf16(encoding_))
            utf16_ = splitLines(whole.utf8);
        else
            rest_ = bytes.substr(byteOrderMark(encoding_).size());
    }

    Encoding encoding() const { return encoding_; }

    // The bytes of the file's next line when its text is `text`; nothing when it differs or the file
    // has no more lines.
    std::optional<std::string> next(std::string_view text) {
        if (isUtf16(encoding_)) {
            if (index_ >= utf16_.lines.size() || utf16_.lines[index_++] != text)
                return std::nullopt;
            return encodeLine(text, encoding_);
        }
        if (rest_.empty())
            return std::nullopt;
        const std::size_t end = rest_.find_first_of("\r\n");
        const std::string_view line = rest_.substr(0, end);
        if (end == std::string_view::npos)
            rest_ = {};
        else
            rest_.remove_prefix(
                end + (rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1));
        if (isValidUtf8(line) ? line != text : eightBitToUtf8(line) != text)
            return std::nullopt;
        return std::string(line);
    }

private:
    Encoding encoding_ = Encoding::Utf8;
    LineList utf16_;
    std::size_t index_ = 0;
    std::string_view rest_;
};

std::string encodeLines(const LineList& text, Encoding encoding, std::string_view replaced) {
    OldLines old(replaced);
    // Old line bytes fit into this file unless one of the two files is UTF-16 and the other not alike.
    const bool oldBytesFit = isUtf16(old.encoding()) || isUtf16(encoding) ? old.encoding() == encoding : true;
    const std::string lineEnd = encodeLine("\r\n", encoding);
    std::string bytes(byteOrderMark(encoding));
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (i > 0)
            bytes += lineEnd;
        const std::string& line = text.lines[i];
        if (auto same = oldBytesFit ? old.next(line) : std::nullopt)
            bytes += *same;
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
    DecodedText whole = decodeBytes(bytes);
    LineFile file{{}, whole.encoding};
    if (isUtf16(whole.encoding)) {
        file.text = splitLines(whole.utf8);
        return file;
    }
    // Line ends are the same bytes in UTF-8 and in 8-bit text, and no other character holds them.
    whole.utf8 = {};
    bytes.remove_prefix(byteOrderMark(file.encoding).size());
    std::size_t count = 0;
    forEachLine(bytes, [&](std::string_view) { ++count; });
    file.text.lines.reserve(count);
    file.text.finalLineEnd =
        forEachLine(bytes, [&](std::string_view line) { file.text.lines.push_back(lineText(line)); });
    return file;
}

std::string LineFile::bytes(std::string_view replaced) const {
    std::string bytes = encodeLines(text, encoding, replaced);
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
    if (!writeFileAtomically(path, bytes(replaced.value_or(std::string())), LinkRule::FollowInside))
        throw cannotCreateFile(path);
}

} // namespace pagewick
