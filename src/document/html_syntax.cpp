/*
 * Colours HTML source one line at a time. LineReader is a small state machine that walks a line
 * from a saved mode and reports spans for tags, attribute names and values, comments, entities and
 * script or style content. Its mode and the pending element are packed into one int, so a line's
 * end state can be the next line's start state. htmlEndState runs the same reader without storing
 * spans. startTagPlace splits a whole text into lines, passes that state from line to line through
 * htmlLine, and counts matching start-tag spans to find where the wanted tag begins.
 */
#include "document/html_syntax.h"

namespace pagewick {

namespace {

// Where a line stands: outside tags, or within a comment, a tag, a quoted value or a script or style
// element. Within a tag, which element it opens decides what follows its ">".
enum class Mode { Text, Comment, Tag, Value, DoubleQuoted, SingleQuoted, Script, Style };
enum class Element { Other, Script, Style };

// Three bits hold the eight Mode values and the Element sits above them, so Tag (2) inside an
// opening script tag (Element 1) packs as 2 | 1 << 3 = 10.
constexpr int kModeBits = 3;
constexpr int kModeMask = (1 << kModeBits) - 1;

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c) {
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char16_t lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Whether the text at `at` is `word`, in any case of its ASCII letters.
bool startsWithFolded(std::u16string_view text, std::size_t at, std::u16string_view word) {
    // The length test comes first so the loop never reads past the end; `word` must already be
    // lowercase because only the text side is folded.
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i])
            return false;
    return true;
}

bool sameFolded(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The first place at or after `from` where the closing tag of the element begins, or npos.
std::size_t findClosingTag(std::u16string_view text, std::size_t from, std::u16string_view closing) {
    // Each "</" is tried in turn, and a match counts only when the name ends there: "</scripts"
    // does not close a script, but "</SCRIPT >" does.
    for (std::size_t at = text.find(u"</", from); at != std::u16string_view::npos;
         at = text.find(u"</", at + 1)) {
        if (startsWithFolded(text, at, closing)) {
            const std::size_t end = at + closing.size();
            if (end == text.size() || isBlank(text[end]) || text[end] == u'>' || text[end] == u'/')
                return at;
        }
    }
    return std::u16string_view::npos;
}

// The length of the entity reference at `at` ("&" up to and with its ";"), or 0 when there is none.
std::size_t entityLength(std::u16string_view text, std::size_t at) {
    // A named reference needs a letter and then letters or digits; a numeric one needs "#" or "#x"
    // and at least one digit. Either way a ";" must follow, so "&amp;" gives 5, while "&#x;" and
    // "&amp" give 0.
    std::size_t end = at + 1;
    if (end < text.size() && text[end] == u'#') {
        ++end;
        const bool hex = end < text.size() && (text[end] == u'x' || text[end] == u'X');
        if (hex)
            ++end;
        const std::size_t digits = end;
        while (end < text.size() && (hex ? isHexDigit(text[end]) : isAsciiDigit(text[end])))
            ++end;
        if (end == digits)
            return 0;
    } else {
        if (end >= text.size() || !isAsciiLetter(text[end]))
            return 0;
        while (end < text.size() && (isAsciiLetter(text[end]) || isAsciiDigit(text[end])))
            ++end;
    }
    return end < text.size() && text[end] == u';' ? end + 1 - at : 0;
}

bool endsName(char16_t c) {
    return isBlank(c) || c == u'>' || c == u'/' || c == u'<' || c == u'=';
}

// Reads one line. With `Collect` the coloured parts are kept; without, only the state is followed.
template <bool Collect> class LineReader {
public:
    LineReader(std::u16string_view text, int state)
        : text_(text), mode_(static_cast<Mode>(state & kModeMask)),
          element_(static_cast<Element>(state >> kModeBits)) {
        // A negative or out-of-range state starts the line as plain text rather than in a mode the
        // switch below has no case for.
        if (state < 0 || mode_ > Mode::Style || element_ > Element::Style) {
            mode_ = Mode::Text;
            element_ = Element::Other;
        }
    }

    void read() {
        // Each step either advances at_ or moves mode_ to one that will, so the loop ends at the
        // line's end with mode_ holding the state to carry over.
        while (at_ < text_.size()) {
            switch (mode_) {
            case Mode::Text:
                readText();
                break;
            case Mode::Comment:
                readComment(at_);
                break;
            case Mode::Tag:
                readTag();
                break;
            case Mode::Value:
                readValue();
                break;
            case Mode::DoubleQuoted:
            case Mode::SingleQuoted:
                readQuoted(at_);
                break;
            case Mode::Script:
                readContent(u"</script", HtmlRole::Script);
                break;
            case Mode::Style:
                readContent(u"</style", HtmlRole::Style);
                break;
            }
        }
    }

    int state() const { return static_cast<int>(mode_) | static_cast<int>(element_) << kModeBits; }
    // It is rvalue-qualified, so the spans leave the reader once, after its state has been read.
    std::vector<HtmlSpan> spans() && { return std::move(spans_); }

private:
    void add(std::size_t start, std::size_t end, HtmlRole role) {
        if constexpr (Collect) {
            if (end > start)
                spans_.push_back({static_cast<int>(start), static_cast<int>(end - start), role});
        }
    }

    void readText() {
        // Entities change no state, so the state-only reader looks for "<" alone.
        const std::size_t next = text_.find_first_of(Collect ? std::u16string_view(u"<&") : u"<", at_);
        if (next == std::u16string_view::npos) {
            at_ = text_.size();
            return;
        }
        at_ = next;
        if (text_[at_] == u'&') {
            const std::size_t length = entityLength(text_, at_);
            add(at_, at_ + length, HtmlRole::Entity);
            // A "&" that starts no entity is stepped over as text.
            at_ += length ? length : 1;
            return;
        }
        if (text_.substr(at_, 4) == u"<!--") {
            mode_ = Mode::Comment;
            const std::size_t start = at_;
            at_ += 4;
            readComment(start);
            return;
        }
        const std::size_t after = at_ + 1;
        const bool closing = after < text_.size() && text_[after] == u'/';
        const std::size_t name = closing ? after + 1 : after;
        // A closing tag needs a letter after "</", while an opening one also takes "!" or "?".
        // Anything else, such as "a < b", leaves the "<" as text.
        const bool opensTag =
            name < text_.size() &&
            (isAsciiLetter(text_[name]) || (!closing && (text_[name] == u'!' || text_[name] == u'?')));
        if (!opensTag) {
            ++at_;
            return;
        }
        std::size_t end = name + 1;
        while (end < text_.size() && !endsName(text_[end]))
            ++end;
        const std::u16string_view element = text_.substr(name, end - name);
        // Only an opening script or style element is remembered, so that its ">" switches into
        // content mode; "<scripts" has seven letters and stays Other.
        element_ = Element::Other;
        if (!closing && element.size() == 6 && startsWithFolded(element, 0, u"script"))
            element_ = Element::Script;
        if (!closing && element.size() == 5 && startsWithFolded(element, 0, u"style"))
            element_ = Element::Style;
        add(at_, end, HtmlRole::Tag);
        at_ = end;
        mode_ = Mode::Tag;
    }

    void readComment(std::size_t start) {
        const std::size_t close = text_.find(u"-->", at_);
        const std::size_t end = close == std::u16string_view::npos ? text_.size() : close + 3;
        // An unclosed comment is coloured to the line's end and leaves mode_ as Comment for the
        // next line. A comment begun in readText includes its "<!--".
        add(start, end, HtmlRole::Comment);
        at_ = end;
        if (close != std::u16string_view::npos)
            mode_ = Mode::Text;
    }

    void readTag() {
        const char16_t c = text_[at_];
        if (isBlank(c)) {
            ++at_;
        } else if (c == u'>') {
            add(at_, at_ + 1, HtmlRole::Tag);
            ++at_;
            // The remembered element decides what follows ">", and it is cleared so the next tag
            // starts from Other.
            mode_ = element_ == Element::Script  ? Mode::Script
                    : element_ == Element::Style ? Mode::Style
                                                 : Mode::Text;
            element_ = Element::Other;
        } else if (c == u'/' && at_ + 1 < text_.size() && text_[at_ + 1] == u'>') {
            add(at_, at_ + 2, HtmlRole::Tag); // a tag that closes itself has no content
            at_ += 2;
            mode_ = Mode::Text;
            element_ = Element::Other;
        } else if (c == u'=') {
            ++at_;
            mode_ = Mode::Value;
        } else if (c == u'<') {
            // at_ is not advanced, so readText reads this "<" as the start of the next tag.
            mode_ = Mode::Text; // a tag left open: the next one starts here
            element_ = Element::Other;
        } else if (c == u'/') {
            ++at_;
        } else {
            std::size_t end = at_ + 1;
            while (end < text_.size() && !endsName(text_[end]))
                ++end;
            add(at_, end, HtmlRole::AttributeName);
            at_ = end;
        }
    }

    void readValue() {
        const char16_t c = text_[at_];
        if (isBlank(c)) {
            ++at_;
        } else if (c == u'"' || c == u'\'') {
            mode_ = c == u'"' ? Mode::DoubleQuoted : Mode::SingleQuoted;
            const std::size_t start = at_;
            ++at_;
            readQuoted(start);
        } else if (c == u'>') {
            // at_ is not advanced, so readTag takes the ">" and makes the switch into script or
            // style content.
            mode_ = Mode::Tag;
        } else {
            std::size_t end = at_ + 1;
            // An unquoted value ends only at a blank or ">", so "/" and "=" stay inside it.
            while (end < text_.size() && !isBlank(text_[end]) && text_[end] != u'>')
                ++end;
            add(at_, end, HtmlRole::AttributeValue);
            at_ = end;
            mode_ = Mode::Tag;
        }
    }

    void readQuoted(std::size_t start) {
        // As with comments, a value whose closing quote is not on this line keeps the quoted mode
        // into the next line.
        const std::size_t close = text_.find(mode_ == Mode::DoubleQuoted ? u'"' : u'\'', at_);
        const std::size_t end = close == std::u16string_view::npos ? text_.size() : close + 1;
        add(start, end, HtmlRole::AttributeValue);
        at_ = end;
        if (close != std::u16string_view::npos)
            mode_ = Mode::Tag;
    }

    // Content runs up to the closing tag but not through it, so readText then colours that tag as
    // a tag. With no closing tag on this line, the mode stays and the next line continues the
    // content.
    void readContent(std::u16string_view closing, HtmlRole role) {
        const std::size_t close = findClosingTag(text_, at_, closing);
        const std::size_t end = close == std::u16string_view::npos ? text_.size() : close;
        add(at_, end, role);
        at_ = end;
        if (close != std::u16string_view::npos)
            mode_ = Mode::Text;
    }

    std::u16string_view text_;
    std::size_t at_ = 0;
    Mode mode_;
    Element element_;
    std::vector<HtmlSpan> spans_;
};

} // namespace

HtmlLine htmlLine(std::u16string_view line, int startState) {
    LineReader<true> reader(line, startState);
    reader.read();
    // The state is read before spans() moves the vector out of the reader.
    const int state = reader.state();
    return {std::move(reader).spans(), state};
}

int htmlEndState(std::u16string_view line, int startState) {
    LineReader<false> reader(line, startState);
    reader.read();
    return reader.state();
}

std::optional<TextPlace> startTagPlace(std::u16string_view text, std::u16string_view name, int index) {
    if (index < 0 || name.empty())
        return std::nullopt;
    int state = kHtmlTextState;
    int lineNumber = 0;
    std::size_t start = 0;
    // Using "<=" lets a text that ends in a line break also read its empty last line.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n' && text[end] != u'\u2029')
            ++end;
        const std::u16string_view line = text.substr(start, end - start);
        HtmlLine read = htmlLine(line, state);
        for (const HtmlSpan& span : read.spans) {
            const auto at = static_cast<std::size_t>(span.start);
            const auto length = static_cast<std::size_t>(span.length);
            // A start tag's first span is its "<" and its element name; a closing tag's begins "</".
            if (span.role != HtmlRole::Tag || length < 2 || line[at] != u'<' || !isAsciiLetter(line[at + 1]))
                continue;
            const std::u16string_view element = line.substr(at + 1, length - 1);
            // index counts down over the matching start tags, and the tag found when it reaches
            // zero is the answer; a second "<div" with index 1 matches on its second visit.
            if (sameFolded(element, name) && index-- == 0)
                return TextPlace{lineNumber, span.start};
        }
        // This line's end state starts the next line, so a tag inside a comment, quoted value or
        // script spanning several lines is skipped.
        state = read.endState;
        if (end == text.size())
            break;
        // CR LF is one line break, so it steps two characters; a lone CR, LF or U+2029 steps one.
        start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        ++lineNumber;
    }
    return std::nullopt;
}

} // namespace pagewick
