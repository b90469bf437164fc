// Finding and replacing in a text area: where an occurrence is, going round the text, and Replace All
// as one change.

#include "document/find_replace.h"
#include "document/text_area.h"

#include <QTextBlock>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

// Each row gives a line, the searched text, whether case must match and whether only whole words
// count, the offset to start from, the direction, and the offset expected or -1 for none. Forward,
// "one Two two" from 5 skips "Two" at 4 and finds 8. Backward from 7, the "two" at 8 starts past
// 7, so 4 is found. In "aaa", "aa" starts at 0 and 1: forward from 1 finds 1, and backward from 2
// also finds 1, so a match may overlap the starting offset.
TEST(FindReplace, FindsAnOccurrenceInALine) {
    struct Case {
        const char* line;
        const char* what;
        bool matchCase;
        bool wholeWords;
        qsizetype from;
        Direction direction;
        qsizetype found;
    };
    // Short aliases keep each row of the table on one line.
    constexpr auto F = Direction::Forward;
    constexpr auto B = Direction::Backward;
    const Case cases[] = {
        {"one Two two", "two", false, false, 0, F, 4},
        {"one Two two", "two", true, false, 0, F, 8},
        {"one Two two", "two", false, false, 5, F, 8},
        {"one Two two", "two", false, false, 9, F, -1},
        {"twos two_ two2 _two two", "two", false, true, 0, F, 20},
        {"two-two", "two", false, true, 1, F, 4},       // a hyphen is no part of a word
        {"\u00e9two two", "two", false, true, 0, F, 5}, // a letter of any script is
        {"one Two two", "two", false, false, 10, B, 8},
        {"one Two two", "two", false, false, 7, B, 4},
        {"one Two two", "two", true, false, 7, B, -1},
        {"two twos", "two", false, true, 8, B, 0},
        {"abc", "abcd", false, false, 0, F, -1},
        {"abc", "", false, false, 0, F, -1},
        {"aaa", "aa", false, false, 1, F, 1},
        {"aaa", "aa", false, false, 2, B, 1},
    };
    // Whole words treat digits and "_" as word characters: in "twos two_ two2 _two two" the first
    // match standing alone is the last one, at 20.
    for (const auto& test : cases) {
        // The trace names the failing row, since one loop runs them all.
        SCOPED_TRACE(std::string(test.line) + " / " + test.what + " from " + std::to_string(test.from));
        const Search search{QString::fromUtf8(test.what), test.matchCase, test.wholeWords};
        EXPECT_EQ(findInLine(QString::fromUtf8(test.line), search, test.from, test.direction), test.found);
    }
}

// The count is never reset and only adds up across calls: 3, then 4, then 6 after "aaaa" gives two
// matches, then still 6 when nothing matches.
TEST(FindReplace, ReplacesEveryOccurrenceOfALineOnce) {
    int count = 0;
    // Replaced text is not searched again, so a replacement containing "two" is inserted once per
    // match and does not repeat.
    EXPECT_EQ(
        replacedInLine(u"two twos TWO", Search{QStringLiteral("two")}, QStringLiteral("two two"), count),
        QStringLiteral("two two two twos two two"));
    EXPECT_EQ(count, 3);
    // With case matching and whole words on, "twos" and "TWO" are skipped, so only the first word
    // is replaced.
    EXPECT_EQ(replacedInLine(u"two twos TWO", Search{QStringLiteral("two"), true, true}, QStringLiteral("2"),
                             count),
              QStringLiteral("2 twos TWO"));
    EXPECT_EQ(count, 4);
    // Matches are taken left to right without overlapping: "aaaa" holds two, not three.
    EXPECT_EQ(replacedInLine(u"aaaa", Search{QStringLiteral("aa")}, QStringLiteral("b"), count),
              QStringLiteral("bb"));
    EXPECT_EQ(replacedInLine(u"none", Search{QStringLiteral("x")}, QStringLiteral("y"), count),
              QStringLiteral("none"));
    EXPECT_EQ(count, 6);
}

// Returns "start+length" of the current selection, so an empty selection reads as "N+0".
QString selection(const TextArea& area) {
    const QTextCursor cursor = area.textCursor();
    return QStringLiteral("%1+%2")
        .arg(cursor.selectionStart())
        .arg(cursor.selectionEnd() - cursor.selectionStart());
}

// Each line break counts as one position in the document, even CR LF. "b a" fills 0 to 2 and "x"
// sits at 4, so the last line starts at 6 and the "a"s are at 2, 6 and 8.
TEST(FindReplace, GoesOnFromTheOtherEndOnceAndSaysSo) {
    TextArea area;
    area.setText(QStringLiteral("b a\r\nx\r\na a"));
    const Search search{QStringLiteral("a")};
    QStringList steps;
    // Forward from the top gives 2, 6, 8, and then 2 again after wrapping. Backward from 2 wraps
    // to 8, then finds 6 without wrapping.
    for (const Direction direction : {Direction::Forward, Direction::Forward, Direction::Forward,
                                      Direction::Forward, Direction::Backward, Direction::Backward}) {
        const Found found = findNext(area, search, direction);
        steps << selection(area) + (found == Found::AfterWrapping ? QStringLiteral(" wrapped") : QString());
    }
    EXPECT_EQ(steps, QStringList({"2+1", "6+1", "8+1", "2+1 wrapped", "8+1 wrapped", "6+1"}));

    // A search that finds nothing reports Nowhere and must not move the selection.
    const QString before = selection(area);
    EXPECT_EQ(findNext(area, Search{QStringLiteral("z")}, Direction::Forward), Found::Nowhere);
    EXPECT_EQ(selection(area), before);
}

// The search is case-sensitive, so the whole of "Two two" is not a match and replacing it must do
// nothing.
TEST(FindReplace, ReplacesTheSelectionOnlyWhenItIsAnOccurrence) {
    TextArea area;
    area.setText(QStringLiteral("Two two"));
    const Search search{QStringLiteral("two"), true};
    area.selectAll();
    EXPECT_FALSE(replaceSelection(area, search, QStringLiteral("2")));
    // The selection ends at 7, the end of the text, so the only "two" is found by wrapping to 4.
    // The next steps depend on that selection.
    ASSERT_EQ(findNext(area, search, Direction::Forward), Found::AfterWrapping);
    EXPECT_TRUE(replaceSelection(area, search, QStringLiteral("2")));
    EXPECT_EQ(area.text(), QStringLiteral("Two 2"));
    // After a replacement the cursor sits just past the inserted text, at 4 + 1 = 5, with nothing
    // selected.
    EXPECT_EQ(selection(area), QStringLiteral("5+0"));
}

TEST(FindReplace, ReplaceAllIsOneChangeThatOneUndoTakesBack) {
    const QString text = QStringLiteral("a cat\r\nno\r\n\r\ncat cats\r\nend");
    TextArea area;
    area.setText(text);
    // Clearing the modified flag first makes it meaningful that a single undo clears it again,
    // which shows Replace All is one undo step.
    area.document()->setModified(false);
    EXPECT_EQ(replaceAll(area, Search{QStringLiteral("cat"), false, true}, QStringLiteral("dog\u00a0")), 2);
    EXPECT_EQ(area.text(), QStringLiteral("a dog\u00a0\r\nno\r\n\r\ndog\u00a0 cats\r\nend"));
    EXPECT_TRUE(area.document()->isModified());
    area.undo();
    EXPECT_EQ(area.text(), text);
    EXPECT_FALSE(area.document()->isModified());
    area.redo();
    EXPECT_EQ(area.text(), QStringLiteral("a dog\u00a0\r\nno\r\n\r\ndog\u00a0 cats\r\nend"));

    // With no match, Replace All returns 0 and leaves the text as it was.
    EXPECT_EQ(replaceAll(area, Search{QStringLiteral("bird")}, QStringLiteral("x")), 0);
    EXPECT_EQ(area.text(), QStringLiteral("a dog\u00a0\r\nno\r\n\r\ndog\u00a0 cats\r\nend"));
}

} // namespace
} // namespace pagewick
