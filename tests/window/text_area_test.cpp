// The document's text area: what goes in comes out, and long runs do not make wrapping quadratic.

#include "document/text_area.h"

#include <QTextCursor>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

TEST(TextArea, KeepsEveryCharacterOfATextThroughTheWidget) {
    struct Case {
        const char* what;
        QString in;
        QString out; // with CR LF line breaks
    };
    const QString kept = QStringLiteral("a\u2028b\u2029c\uFDD0d\uFDD1e");
    const Case cases[] = {
        {"line ends of every kind", QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("a\r\nb\r\nc\r\nd")},
        {"the widget's own separators", kept, kept},
        {"separators beside line breaks", QStringLiteral("\u2029\r\n\uFDD0\n"), QStringLiteral("\u2029\r\n\uFDD0\r\n")},
        {"non-breaking spaces and noncharacters", QStringLiteral("a\u00A0b\uFDD2\uFDD3"), QStringLiteral("a\u00A0b\uFDD2\uFDD3")},
        // A text holding both a separator and its stand-in cannot keep both: the separator is a line break.
        {"a stand-in and its separator", QStringLiteral("\uFDD2\u2029"), QStringLiteral("\uFDD2\r\n")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TextArea area;
        area.setText(test.in);
        EXPECT_EQ(area.text(), test.out);
        area.selectAll();
        EXPECT_EQ(area.selectedText(), test.out);
        TextTaking taking(area);
        ASSERT_TRUE(taking.takeSome(0));
        EXPECT_EQ(savedText(taking.take()), test.out);
    }
}

TEST(TextArea, ATextTakenInSlicesIsTheTextAsItStandsAtTheLastSlice) {
    QString lines;
    for (int i = 0; i < 200'000; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    TextArea area;
    area.setText(lines);
    TextTaking taking(area);
    ASSERT_FALSE(taking.takeSome(1)); // 200,000 lines are more than a millisecond's work
    // A change between two slices: the taking starts again, and nothing of the text before it is kept.
    QTextCursor(area.document()).insertText(QStringLiteral("changed "));
    while (!taking.takeSome(1)) {
    }
    EXPECT_EQ(savedText(taking.take()), area.text());
    // After it is taken, the next taking starts from the top.
    area.moveCursor(QTextCursor::End);
    area.insertPlainText(QStringLiteral("end"));
    ASSERT_TRUE(taking.takeSome(0));
    EXPECT_EQ(savedText(taking.take()), area.text());
}

TEST(TextArea, ARunTooLongToSearchForAWordBoundaryWrapsAnywhere) {
    const QString words = QStringLiteral("word ").repeated(5000);
    const QString run = QStringLiteral("x").repeated(kLongRun);
    TextArea area;
    area.setText(words);
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area.setText(words + run.chopped(1));
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area.setText(words + QStringLiteral("\r\n") + run);
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAnywhere);

    // Typed or inserted, the run has the same effect; a new text starts afresh.
    area.setText(run.chopped(1));
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area.moveCursor(QTextCursor::End);
    area.insertPlainText(QStringLiteral("y"));
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAnywhere);
    area.setText(words);
    EXPECT_EQ(area.wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace
} // namespace pagewick
