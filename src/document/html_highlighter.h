#pragma once

// HTML in colour in a text area, drawn from what is shown. A line is coloured when it is about to be
// drawn, never the whole document at once: opening a large document costs no more than the lines on
// screen. The state that runs from line to line (an open comment, tag, quoted value, script or style
// element) is followed up to the first shown line when it is needed, from the earliest change
// onwards, so typing "<!--" at the top of a long text recolours the shown lines only. A keystroke in a
// coloured line recolours that line as the text changes, so that the text area lays it out once and
// draws it alone, as it would without colours.

#include "document/html_syntax.h"

#include <QColor>
#include <QObject>
#include <QRegion>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>

#include <array>
#include <optional>
#include <vector>

namespace pagewick {

class TextArea;

// One colour per role, chosen to stand out from a background.
using HtmlColours = std::array<QColor, 7>; // indexed by HtmlRole

// Colours for the roles that read well on the background: light colours on a dark background and
// dark ones on a light background, each pushed further from the background until it is readable.
HtmlColours htmlColoursOn(const QColor& background);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

class HtmlHighlighter : public QObject {
public:
    // Colours the text area's HTML from now on; the plain text keeps the area's text colour.
    explicit HtmlHighlighter(TextArea& area);

    // Switched off, the shown lines lose their colours at once, and every other line when it shows.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Colours the lines now shown, or takes their colours away when switched off, and has those it
    // changed outside the region being drawn drawn again. Runs before the text area draws.
    void formatShownBlocks(const QRegion& drawing = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChanged(int position, int added);
    // After the layout has taken in a change of the text.
    void changeLaidOut();
    // The state the block starts in, following the lines from the earliest one that changed.
    int stateBefore(const QTextBlock& block);
    // The runs of colour of a line with these parts.
    QList<QTextLayout::FormatRange> colouredRanges(const QString& text,
                                                   const std::vector<HtmlSpan>& spans) const;

    TextArea& area_;
    QWidget* const viewport_; // the area's, kept so that the filter never asks a half-destroyed area
    bool enabled_ = true;
    bool formatting_ = false;
    // Blocks that start before this position hold the state they end in as their user state.
    int knownUpTo_ = 0;
    QColor background_;
    std::array<QTextCharFormat, 7> formats_; // by role
    unsigned colouring_ = 0; // counts the changes of colours, so that lines coloured before are redone
    int blockCount_ = 0;
    // A line recoloured as it changed, while the layout takes the change in without drawing.
    QTextBlock changedBlock_;
    int changedBlockLines_ = 0;
    std::optional<QSignalBlocker> quietLayout_;
    // The lines shown keep their glyphs between drawings instead of making them again each time they
    // are drawn, which costs a coloured line a run of glyphs per colour; the others let theirs go.
    void keepGlyphs(std::vector<QTextCursor> shown);
    std::vector<QTextCursor> glyphsKept_; // at the start of each line that keeps its glyphs
    // What was shown when the shown lines were last coloured; empty when that is no longer known.
    struct Shown {
        QTextBlock first;
        qreal top = 0;
        qreal height = 0;
        QSizeF size; // of the whole text as laid out
        unsigned colouring = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
};

} // namespace pagewick
