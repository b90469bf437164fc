// HTML in colour in a text area: the colours of a few parts of a page, readable on any background,
// taken away when switched off, and given only to what shows while following the text's state.

#include "document/html_highlighter.h"
#include "document/text_area.h"

#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace pagewick {
namespace {

QColor colourOf(const HtmlColours& colours, HtmlRole role) {
    return colours[static_cast<std::size_t>(role)];
}

// A line's runs of colour as "START+LENGTH #rrggbb", one after the other.
std::string formatsOf(const TextArea& area, int line) {
    QStringList result;
    for (const QTextLayout::FormatRange& range : area.document()->findBlockByNumber(line).layout()->formats())
        result << QStringLiteral("%1+%2 %3")
                      .arg(range.start)
                      .arg(range.length)
                      .arg(range.format.foreground().color().name());
    return result.join(QStringLiteral(", ")).toStdString();
}

void setBackground(TextArea& area, const QColor& colour) {
    QPalette palette = area.palette();
    palette.setColor(QPalette::Base, colour);
    area.setPalette(palette);
}

// A shown text area on a blue background with white text, coloured.
struct ShownArea {
    ShownArea() {
        setBackground(area, Qt::blue);
        area.resize(400, 200);
        area.show();
    }
    TextArea area;
    HtmlHighlighter* highlighter = new HtmlHighlighter(area); // the area owns it
};

TEST(HtmlHighlighter, EveryRoleStandsOutFromTheBackgroundAndFromTheOthers) {
    for (const QColor background :
         {QColor(Qt::blue), QColor(Qt::black), QColor(Qt::white), QColor(0x00, 0x00, 0x80),
          QColor(Qt::yellow), QColor(0xC0, 0xC0, 0xC0), QColor(0x80, 0x80, 0x80), QColor(0x00, 0x80, 0x00),
          QColor(Qt::red), QColor(0x40, 0x40, 0x40)}) {
        SCOPED_TRACE(background.name().toStdString());
        const HtmlColours colours = htmlColoursOn(background);
        const double possible =
            std::max(contrastRatio(background, Qt::white), contrastRatio(background, Qt::black));
        for (std::size_t role = 0; role < colours.size(); ++role) {
            EXPECT_GE(contrastRatio(colours[role], background), std::min(4.5, 0.8 * possible)) << role;
            for (std::size_t other = 0; other < role; ++other)
                EXPECT_NE(colours[role], colours[other]) << role << " " << other;
        }
    }
}

TEST(HtmlHighlighter, ColoursThePartsOfAPageAndTakesTheColoursAwayWhenSwitchedOff) {
    ShownArea shown;
    TextArea& area = shown.area;
    area.setText(QStringLiteral(
        "<body bgcolor=\"red\">\r\nFish &amp; chips<!-- a\r\nnote -->\r\n<style>p {}</style>"));
    shown.highlighter->formatShownBlocks();
    HtmlColours colours = htmlColoursOn(Qt::blue);
    auto in = [&colours](HtmlRole role) { return colourOf(colours, role).name().toStdString(); };
    // Blanks and "=" between two parts take the colour of the part before them; neighbours of one
    // colour are one run.
    const std::string onBlue[] = {
        "0+6 " + in(HtmlRole::Tag) + ", 6+8 " + in(HtmlRole::AttributeName) + ", 14+5 " +
            in(HtmlRole::AttributeValue) + ", 19+1 " + in(HtmlRole::Tag),
        "5+5 " + in(HtmlRole::Entity) + ", 16+6 " + in(HtmlRole::Comment),
        "0+8 " + in(HtmlRole::Comment),
        "0+7 " + in(HtmlRole::Tag) + ", 7+4 " + in(HtmlRole::Style) + ", 11+8 " + in(HtmlRole::Tag),
    };
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(formatsOf(area, line), onBlue[line]) << line;

    // A black background takes the colours chosen for it.
    setBackground(area, Qt::black);
    shown.highlighter->formatShownBlocks();
    colours = htmlColoursOn(Qt::black);
    EXPECT_NE(colours, htmlColoursOn(Qt::blue));
    EXPECT_EQ(formatsOf(area, 2), "0+8 " + in(HtmlRole::Comment));

    shown.highlighter->setEnabled(false);
    shown.highlighter->formatShownBlocks();
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(formatsOf(area, line), "") << line;
    shown.highlighter->setEnabled(true);
    shown.highlighter->formatShownBlocks();
    EXPECT_EQ(formatsOf(area, 2), "0+8 " + in(HtmlRole::Comment));
}

TEST(HtmlHighlighter, ColoursWhatShowsAndCarriesTheStateToLinesShownLater) {
    ShownArea shown;
    TextArea& area = shown.area;
    // Paragraphs, and half-way down the end of a comment that nothing has opened yet.
    constexpr int kLines = 20000;
    constexpr int kClosing = kLines / 2;
    const QString paragraphs = QStringLiteral("<p class=a>x</p>\n").repeated(kClosing);
    area.setText(paragraphs + QStringLiteral("-->\n") + paragraphs);
    auto showLine = [&area, &shown](int line) {
        area.setTextCursor(QTextCursor(area.document()->findBlockByNumber(line)));
        area.ensureCursorVisible();
        shown.highlighter->formatShownBlocks();
    };
    showLine(0);
    const HtmlColours colours = htmlColoursOn(Qt::blue);
    auto in = [&colours](HtmlRole role) { return colourOf(colours, role).name().toStdString(); };
    const std::string paragraph = "0+3 " + in(HtmlRole::Tag) + ", 3+6 " + in(HtmlRole::AttributeName) +
                                  ", 9+1 " + in(HtmlRole::AttributeValue) + ", 10+1 " + in(HtmlRole::Tag) +
                                  ", 12+4 " + in(HtmlRole::Tag);
    const std::string comment = "0+16 " + in(HtmlRole::Comment);
    EXPECT_EQ(formatsOf(area, 1), paragraph);
    EXPECT_EQ(formatsOf(area, kLines), ""); // never shown

    // A comment opened at the top colours the shown lines at once, and the others when they show.
    QTextCursor top(area.document());
    top.insertText(QStringLiteral("<!--"));
    showLine(0);
    EXPECT_EQ(formatsOf(area, 1), comment);
    EXPECT_EQ(formatsOf(area, kLines), "");
    showLine(kLines);
    EXPECT_EQ(formatsOf(area, kLines), paragraph);
    showLine(kClosing - 1);
    EXPECT_EQ(formatsOf(area, kClosing - 1), comment);
    EXPECT_EQ(formatsOf(area, kClosing), "0+3 " + in(HtmlRole::Comment));

    // Taken away again at the top, the comment leaves the lines further down as they show.
    top.setPosition(0);
    top.setPosition(4, QTextCursor::KeepAnchor);
    top.removeSelectedText();
    shown.highlighter->formatShownBlocks();
    EXPECT_EQ(formatsOf(area, kClosing - 1), paragraph);
    EXPECT_EQ(formatsOf(area, kClosing), "");
}

TEST(HtmlHighlighter, ALineTypedIntoTakesItsNewColoursAsItChanges) {
    ShownArea shown;
    TextArea& area = shown.area;
    area.setText(QStringLiteral("<p class=a>x</p>\r\n<b>y</b>"));
    shown.highlighter->formatShownBlocks();
    const HtmlColours colours = htmlColoursOn(Qt::blue);
    auto in = [&colours](HtmlRole role) { return colourOf(colours, role).name().toStdString(); };

    QTextCursor cursor(area.document());
    cursor.setPosition(2);
    cursor.insertText(QStringLiteral(" id=q"));
    EXPECT_EQ(formatsOf(area, 0), "0+3 " + in(HtmlRole::Tag) + ", 3+3 " + in(HtmlRole::AttributeName) +
                                      ", 6+2 " + in(HtmlRole::AttributeValue) + ", 8+6 " +
                                      in(HtmlRole::AttributeName) + ", 14+1 " + in(HtmlRole::AttributeValue) +
                                      ", 15+1 " + in(HtmlRole::Tag) + ", 17+4 " + in(HtmlRole::Tag));

    // A quote left open runs on into the next line, which takes its colour when it is next drawn.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral("<i title=\""));
    EXPECT_EQ(formatsOf(area, 1), "0+3 " + in(HtmlRole::Tag) + ", 4+4 " + in(HtmlRole::Tag));
    shown.highlighter->formatShownBlocks();
    EXPECT_EQ(formatsOf(area, 1), "0+8 " + in(HtmlRole::AttributeValue));
}

} // namespace
} // namespace pagewick
