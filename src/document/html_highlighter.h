#pragma once

// HTML in colour in a text area, drawn from what is shown. A line is coloured when it is about to be
// drawn, never the whole document at once: opening or typing into a large document costs no more
// than the lines on screen. The state that runs from line to line (an open comment, tag, quoted value,
// script or style element) is followed up to the first shown line when it is needed, from the
// earliest change onwards, so typing "<!--" at the top of a long text recolours the shown lines only.

#include "document/html_syntax.h"

#include <QColor>
#include <QObject>
#include <QTextBlock>

#include <array>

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

    // Colours the lines now shown, or takes their colours away when switched off. Runs before the
    // text area draws.
    void formatShownBlocks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChanged(int position, int added);
    // The state the block starts in, following the lines from the earliest one that changed.
    int stateBefore(const QTextBlock& block);

    TextArea& area_;
    bool enabled_ = true;
    bool formatting_ = false;
    // Blocks that start before this position hold the state they end in as their user state.
    int knownUpTo_ = 0;
    QColor background_;
    HtmlColours colours_{};
    unsigned colouring_ = 0; // counts the changes of colours, so that lines coloured before are redone
};

} // namespace pagewick
