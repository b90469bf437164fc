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

// A line's coloured ranges as "START+LENGTH #rrggbb".
QStringList formatsOf(const TextArea& area, int line) {
    QStringList result;
    for (const QTextLayout::FormatRange& range : area.document()->findBlockByNumber(line).layout()->formats())
        result << QStringLiteral("%1+%2 %3")
                      .arg(range.start)
                      .arg(range.length)
                      .arg(range.format.foreground().color().name());
    return result;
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
    auto in = [&colours](HtmlRole role) { return colourOf(colours, role).name(); };
    const QStringList onBlue[] = {
        {"0+5 " + in(HtmlRole::Tag), "6+7 " + in(HtmlRole::AttributeName),
         "14+5 " + in(HtmlRole::AttributeValue), "19+1 " + in(HtmlRole::Tag)},
        {"5+5 " + in(HtmlRole::Entity), "16+6 " + in(HtmlRole::Comment)},
        {"0+8 " + in(HtmlRole::Comment)},
        {"0+6 " + in(HtmlRole::Tag), "6+1 " + in(HtmlRole::Tag), "7+4 " + in(HtmlRole::Style),
         "11+7 " + in(HtmlRole::Tag), "18+1 " + in(HtmlRole::Tag)},
    };
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(formatsOf(area, line), onBlue[line]) << line;

    // A black background takes the colours chosen for it.
    setBackground(area, Qt::black);
    shown.highlighter->formatShownBlocks();
    colours = htmlColoursOn(Qt::black);
    EXPECT_NE(colours, htmlColoursOn(Qt::blue));
    EXPECT_EQ(formatsOf(area, 2), QStringList{"0+8 " + in(HtmlRole::Comment)});

    shown.highlighter->setEnabled(false);
    shown.highlighter->formatShownBlocks();
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(formatsOf(area, line), QStringList()) << line;
    shown.highlighter->setEnabled(true);
    shown.highlighter->formatShownBlocks();
    EXPECT_EQ(formatsOf(area, 2), QStringList{"0+8 " + in(HtmlRole::Comment)});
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
    const QString tags = colourOf(colours, HtmlRole::Tag).name();
    const QStringList paragraph = {"0+2 " + tags,
                                   "3+5 " + colourOf(colours, HtmlRole::AttributeName).name(),
                                   "9+1 " + colourOf(colours, HtmlRole::AttributeValue).name(),
                                   "10+1 " + tags,
                                   "12+3 " + tags,
                                   "15+1 " + tags};
    const QStringList comment = {"0+16 " + colourOf(colours, HtmlRole::Comment).name()};
    EXPECT_EQ(formatsOf(area, 1), paragraph);
    EXPECT_EQ(formatsOf(area, kLines), QStringList()); // never shown

    // A comment opened at the top colours the shown lines at once, and the others when they show.
    QTextCursor top(area.document());
    top.insertText(QStringLiteral("<!--"));
    showLine(0);
    EXPECT_EQ(formatsOf(area, 1), comment);
    EXPECT_EQ(formatsOf(area, kLines), QStringList());
    showLine(kLines);
    EXPECT_EQ(formatsOf(area, kLines), paragraph);
    showLine(kClosing - 1);
    EXPECT_EQ(formatsOf(area, kClosing - 1), comment);
    EXPECT_EQ(formatsOf(area, kClosing), QStringList{"0+3 " + colourOf(colours, HtmlRole::Comment).name()});

    // Taken away again at the top, the comment leaves the lines further down as they show.
    top.setPosition(0);
    top.setPosition(4, QTextCursor::KeepAnchor);
    top.removeSelectedText();
    shown.highlighter->formatShownBlocks();
    EXPECT_EQ(formatsOf(area, kClosing - 1), paragraph);
    EXPECT_EQ(formatsOf(area, kClosing), QStringList());
}

} // namespace
} // namespace pagewick
