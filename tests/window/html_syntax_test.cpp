// The coloured parts of HTML lines and the state one line hands to the next.

#include "document/html_syntax.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// Points at the QString's UTF-16 buffer without copying, so the view is valid only while that
// string lives and is not changed.
std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Gives each role a short label for the expected strings. "?" covers any value not in the switch.
const char* roleName(HtmlRole role) {
    switch (role) {
    case HtmlRole::Tag:
        return "tag";
    case HtmlRole::AttributeName:
        return "name";
    case HtmlRole::AttributeValue:
        return "value";
    case HtmlRole::Comment:
        return "comment";
    case HtmlRole::Entity:
        return "entity";
    case HtmlRole::Script:
        return "script";
    case HtmlRole::Style:
        return "style";
    }
    return "?";
}

// Each line's parts as "role[text]", the lines read one after another from the start of a text.
QStringList parts(const QStringList& lines) {
    // Lines are read top down from the text state, each starting in the state the line before
    // ended in.
    QStringList result;
    int state = kHtmlTextState;
    for (const QString& line : lines) {
        const HtmlLine read = htmlLine(view(line), state);
        // The end state computed on its own must equal the one that htmlLine returns with the
        // spans.
        EXPECT_EQ(htmlEndState(view(line), state), read.endState) << line.toStdString();
        QStringList shown;
        int end = 0;
        for (const HtmlSpan& span : read.spans) {
            // Spans must come in order and must not overlap: end holds where the previous span
            // stopped.
            EXPECT_GE(span.start, end) << "parts overlap in " << line.toStdString();
            end = span.start + span.length;
            // Only spanned text is shown, so plain text and the blanks around "=" leave no trace.
            // A line with no spans becomes an empty string.
            shown << QString::fromUtf8(roleName(span.role)) + QLatin1Char('[') +
                         line.mid(span.start, span.length) + QLatin1Char(']');
        }
        result << shown.join(QLatin1Char(' '));
        state = read.endState;
    }
    return result;
}

// Among the rows: "& not;" and "&#;" are not entities. "</scripts>" does not close a script, while
// "</SCRIPT>" does. An open quote or tag carries on into the next line. After a self-closing
// script tag the text that follows is not script.
TEST(HtmlSyntax, FindsThePartsOfEachLineFromTheStateTheLineBeforeLeft) {
    struct Case {
        const char* what;
        QStringList lines;
        QStringList parts;
    };
    const Case cases[] = {
        {"a tag with attributes and entities in text",
         {QStringLiteral("<p class=x id='a b'>Fish &amp; chips &#169; &#xA9; & not; &#;</p>")},
         {QStringLiteral(
             "tag[<p] name[class] value[x] name[id] value['a b'] tag[>] entity[&amp;] entity[&#169;] "
             "entity[&#xA9;] tag[</p] tag[>]")}},
        {"a comment over two lines",
         {QStringLiteral("a <!-- one <b>"), QStringLiteral("two -->b<br/>")},
         {QStringLiteral("comment[<!-- one <b>]"), QStringLiteral("comment[two -->] tag[<br] tag[/>]")}},
        {"script content up to its closing tag in any case",
         {QStringLiteral("<script type=\"text/javascript\">"),
          QStringLiteral("if (a < b) x = '</p></scripts>';"), QStringLiteral("y();</SCRIPT>after")},
         {QStringLiteral("tag[<script] name[type] value[\"text/javascript\"] tag[>]"),
          QStringLiteral("script[if (a < b) x = '</p></scripts>';]"),
          QStringLiteral("script[y();] tag[</SCRIPT] tag[>]")}},
        {"style content on one line",
         {QStringLiteral("<STYLE>p { color: red }</style>&lt;")},
         {QStringLiteral("tag[<STYLE] tag[>] style[p { color: red }] tag[</style] tag[>] entity[&lt;]")}},
        {"a tag and a quoted value over a line end",
         {QStringLiteral("<a href=\"one"), QStringLiteral("two\" title = t"), QStringLiteral(">x")},
         {QStringLiteral("tag[<a] name[href] value[\"one]"),
          QStringLiteral("value[two\"] name[title] value[t]"), QStringLiteral("tag[>]")}},
        {"a less-than sign that opens no tag", {QStringLiteral("if a < b and c<3 or <>")}, {QString()}},
        {"a declaration",
         {QStringLiteral("<!DOCTYPE html>")},
         {QStringLiteral("tag[<!DOCTYPE] name[html] tag[>]")}},
        {"a script tag that closes itself has no content",
         {QStringLiteral("<script src=\"a.js\"/>after")},
         {QStringLiteral("tag[<script] name[src] value[\"a.js\"] tag[/>]")}},
        {"a tag left open ends where the next one starts",
         {QStringLiteral("<b <i>x")},
         {QStringLiteral("tag[<b] tag[<i] tag[>]")}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(parts(test.lines), test.parts);
    }
}

// Out-of-range states, -1 here or 1000, are read as the text state.
TEST(HtmlSyntax, AStateFromNowhereReadsAsText) {
    EXPECT_EQ(htmlLine(u"<b>", -1).spans, htmlLine(u"<b>", kHtmlTextState).spans);
    EXPECT_EQ(htmlEndState(u"x", 1000), kHtmlTextState);
}

// The start tag that made the index-th element of a name: what a Ctrl+click in the live preview finds.
TEST(HtmlSyntax, StartTagPlaceCountsOnlyStartTagsOfTheName) {
    const QString page = QStringLiteral("<HTML><body>\r\n"
                                        "<p>one</p><P class=\"<p>\">two\r\n"
                                        "<!-- <p>not a tag --><script>var s = '<p>';</script>\n"
                                        "  <pre>x</pre><p\r"
                                        "id=three>three\u2029"
                                        "<pa>");
    // The index counts from 0 among the start tags of that name. The place is empty when there is
    // no such tag.
    struct Case {
        const char* what;
        const char16_t* name;
        int index;
        std::optional<TextPlace> place;
    };
    const Case cases[] = {
        {"the first of its name", u"p", 0, TextPlace{1, 0}},
        {"in another case, after a quoted value holding a tag", u"p", 1, TextPlace{1, 10}},
        {"after a comment and a script holding tags, over a CR line end", u"p", 2, TextPlace{3, 14}},
        {"no fourth: a longer name is another element", u"p", 3, std::nullopt},
        {"the name is compared in any case", u"PRE", 0, TextPlace{3, 2}},
        {"an element that is not in the text", u"table", 0, std::nullopt},
        {"the element after the last line end", u"pa", 0, TextPlace{5, 0}},
        {"a closing tag is no start tag", u"html", 1, std::nullopt},
        {"an index before the first", u"p", -1, std::nullopt},
    };
    // The "<p>" tags inside the quoted value, the comment and the script are not counted, and
    // neither is "<pa>".
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(startTagPlace(view(page), test.name, test.index), test.place);
    }
}

} // namespace
} // namespace pagewick
