#include "document/html_highlighter.h"

#include "document/text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pagewick {

namespace {

// A line longer than this keeps its plain colour: colouring it would cost more than it shows.
constexpr int kLongestColouredLine = 100000;

// The contrast a coloured part keeps from the background where the background allows it.
constexpr double kReadableContrast = 4.5;

// The colours each role starts from, by index of HtmlRole: on a dark background, and on a light one.
constexpr std::array<QRgb, 7> kOnDark = {
    0x8FD3FF, // tag: sky
    0xFFC66D, // attribute name: amber
    0xA5E88A, // attribute value: green
    0xB4B4B4, // comment: grey
    0xFF9DE0, // entity: pink
    0xF0E68C, // script: khaki
    0x8AF0E0, // style: aqua
};
constexpr std::array<QRgb, 7> kOnLight = {
    0x1A3FBF, // tag: blue
    0xA33A00, // attribute name: rust
    0x117700, // attribute value: green
    0x6E6E6E, // comment: grey
    0xA0009A, // entity: magenta
    0x6B3A00, // script: brown
    0x006F6F, // style: teal
};

// The block's state and colours as they were when it was last coloured.
class ColouredBlock : public QTextBlockUserData {
public:
    int startState = -1;
    int endState = kHtmlTextState;
    unsigned colouring = 0;
};

ColouredBlock* colouredBlock(const QTextBlock& block) {
    return static_cast<ColouredBlock*>(block.userData());
}

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Gives the block its colours; false when it had them already. The layout hears of it as of a change
// of the block, without asking for the whole text area to be drawn again: the block is laid out again
// when it is next drawn, and only what the caller asks for is drawn.
bool recolour(const QTextBlock& block, const QList<QTextLayout::FormatRange>& ranges) {
    QTextLayout* text = block.layout();
    if (text->formats() == ranges)
        return false;
    text->setFormats(ranges);
    QTextDocument* document = const_cast<QTextDocument*>(block.document());
    const QSignalBlocker quiet(document->documentLayout());
    document->markContentsDirty(block.position(), 1);
    return true;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

HtmlColours htmlColoursOn(const QColor& background) {
    const double light = luminance(background);
    const double towardsWhite = 1.05 / (light + 0.05);
    const double towardsBlack = (light + 0.05) / 0.05;
    const bool dark = towardsWhite >= towardsBlack;
    const QColor extreme = dark ? QColor(Qt::white) : QColor(Qt::black);
    // A middle grey allows little contrast either way: ask for most of what it allows.
    const double wanted = std::min(kReadableContrast, 0.8 * std::max(towardsWhite, towardsBlack));
    HtmlColours colours;
    for (std::size_t role = 0; role < colours.size(); ++role) {
        const QColor start = QColor::fromRgb(dark ? kOnDark[role] : kOnLight[role]);
        QColor colour = start;
        for (int step = 1; step <= 20 && contrastRatio(colour, background) < wanted; ++step)
            colour = mixed(start, extreme, step / 20.0);
        colours[role] = colour;
    }
    return colours;
}

HtmlHighlighter::HtmlHighlighter(TextArea& area) : QObject(&area), area_(area), viewport_(area.viewport()) {
    QTextDocument* document = area.document();
    blockCount_ = document->blockCount();
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { contentsChanged(position, added); });
    connect(document, &QTextDocument::contentsChanged, this, [this] { changeLaidOut(); });
    viewport_->installEventFilter(this);
}

void HtmlHighlighter::setEnabled(bool enabled) {
    enabled_ = enabled;
    shown_ = {};
    if (!enabled)
        keepGlyphs({});
    viewport_->update();
}

bool HtmlHighlighter::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the viewport kept from the start: the filter also hears the viewport's last events
    // while the text area that owns both is being destroyed, when the area is no longer one to ask.
    if (event->type() == QEvent::Paint && watched == viewport_)
        formatShownBlocks(static_cast<QPaintEvent*>(event)->region());
    return false;
}

void HtmlHighlighter::contentsChanged(int position, int added) {
    if (formatting_)
        return;
    QTextDocument* document = area_.document();
    const QTextBlock first = document->findBlock(position);
    knownUpTo_ = std::min(knownUpTo_, first.isValid() ? first.position() : 0);
    const bool sameLines = document->blockCount() == blockCount_;
    blockCount_ = document->blockCount();
    ColouredBlock* coloured = first.isValid() ? colouredBlock(first) : nullptr;
    if (enabled_ && sameLines && coloured && coloured->startState >= 0 && coloured->colouring == colouring_ &&
        first.length() <= kLongestColouredLine) {
        // A change within one coloured line, as a keystroke makes: the line takes its new colours
        // before the text area lays it out, so that it is laid out once, and drawn again alone.
        const QString text = first.text();
        const HtmlLine line = htmlLine(view(text), coloured->startState);
        if (line.endState != coloured->endState)
            shown_ = {}; // the lines below it change too
        coloured->endState = line.endState;
        const QList<QTextLayout::FormatRange> ranges = colouredRanges(text, line.spans);
        if (first.layout()->formats() != ranges) {
            first.layout()->setFormats(ranges);
            changedBlock_ = first;
            changedBlockLines_ = first.lineCount();
            quietLayout_.emplace(document->documentLayout());
        }
        return;
    }
    shown_ = {};
    // Of the blocks the change touched, only the first and the last were there before it: every
    // block between them is new and has never been coloured.
    for (const QTextBlock& block : {first, document->findBlock(position + added)})
        if (ColouredBlock* changed = block.isValid() ? colouredBlock(block) : nullptr)
            changed->startState = -1;
}

void HtmlHighlighter::changeLaidOut() {
    if (!quietLayout_)
        return;
    quietLayout_.reset();
    // The layout took the new colours as a change of several lines and would have had the whole text
    // area drawn again; the line is enough, or everything below it when its height changed.
    QWidget& viewport = *viewport_;
    QRect shown = area_.shownRect(changedBlock_).toAlignedRect();
    shown.setLeft(0);
    shown.setRight(viewport.width());
    if (changedBlock_.lineCount() != changedBlockLines_) {
        shown.setBottom(viewport.height());
        shown_ = {}; // lines below it move into view or out of it
    }
    viewport.update(shown);
}

void HtmlHighlighter::keepGlyphs(std::vector<QTextCursor> shown) {
    // Lines that no longer show let their glyphs go: setting their colours again makes their layouts
    // forget what they kept.
    QTextDocument* document = area_.document();
    for (const QTextCursor& kept : glyphsKept_) {
        const QTextBlock block = kept.block();
        QTextLayout* text = block.layout();
        const bool stillShown = std::any_of(
            shown.begin(), shown.end(), [&block](const QTextCursor& line) { return line.block() == block; });
        if (stillShown || !text->cacheEnabled())
            continue;
        text->setCacheEnabled(false);
        text->setFormats(text->formats());
        const QSignalBlocker quiet(document->documentLayout());
        document->markContentsDirty(block.position(), 1);
    }
    for (const QTextCursor& line : shown)
        line.block().layout()->setCacheEnabled(true);
    glyphsKept_ = std::move(shown);
}

int HtmlHighlighter::stateBefore(const QTextBlock& block) {
    if (block.position() <= knownUpTo_) {
        const QTextBlock previous = block.previous();
        return previous.isValid() ? previous.userState() : kHtmlTextState;
    }
    QTextBlock line = area_.document()->findBlock(knownUpTo_);
    int state = line.previous().isValid() ? line.previous().userState() : kHtmlTextState;
    for (; line.isValid() && line != block; line = line.next()) {
        state = htmlEndState(view(line.text()), state);
        line.setUserState(state);
    }
    knownUpTo_ = block.position();
    return state;
}

QList<QTextLayout::FormatRange> HtmlHighlighter::colouredRanges(const QString& text,
                                                                const std::vector<HtmlSpan>& spans) const {
    // Each change of colour costs the text area a run of its own when it lays out and draws a line, so
    // runs are few: blanks and "=" between two parts take the colour of the part before them, and
    // neighbours of the same colour are one run.
    QList<QTextLayout::FormatRange> ranges;
    int end = 0;
    HtmlRole role{};
    for (const HtmlSpan& span : spans) {
        if (!ranges.isEmpty()) {
            bool between = true;
            for (int i = end; i < span.start && between; ++i)
                between = text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') ||
                          text[i] == QLatin1Char('=');
            if (between) {
                if (span.role == role) {
                    ranges.last().length = span.start + span.length - ranges.last().start;
                    end = span.start + span.length;
                    continue;
                }
                ranges.last().length = span.start - ranges.last().start;
            }
        }
        ranges.append({span.start, span.length, formats_[static_cast<std::size_t>(span.role)]});
        role = span.role;
        end = span.start + span.length;
    }
    return ranges;
}

void HtmlHighlighter::formatShownBlocks(const QRegion& drawing) {
    if (formatting_)
        return;
    changeLaidOut(); // should a change have left the layout quiet
    const QColor background = area_.palette().color(QPalette::Base);
    if (background != background_ || colouring_ == 0) {
        background_ = background;
        const HtmlColours colours = htmlColoursOn(background);
        for (std::size_t role = 0; role < colours.size(); ++role)
            formats_[role].setForeground(colours[role]);
        ++colouring_;
    }
    QTextBlock block = area_.firstShownBlock();
    if (!block.isValid())
        return;
    const QAbstractTextDocumentLayout* layout = area_.document()->documentLayout();
    QWidget& viewport = *viewport_;
    const qreal bottom = viewport.height();
    qreal top = area_.shownRect(block).top();
    // Most drawing (the caret blinking, a keystroke in a coloured line) shows the same lines in the
    // same colours: nothing to do.
    const Shown now{block, top, bottom, layout->documentSize(), colouring_};
    if (now == shown_)
        return;
    int state = enabled_ ? stateBefore(block) : kHtmlTextState;

    formatting_ = true;
    std::vector<QTextCursor> shownLines;
    for (; block.isValid() && top < bottom; block = block.next()) {
        if (enabled_)
            shownLines.emplace_back(block);
        ColouredBlock* coloured = colouredBlock(block);
        bool recoloured = false;
        if (enabled_) {
            if (!coloured || coloured->startState != state || coloured->colouring != colouring_) {
                const QString text = block.text();
                QList<QTextLayout::FormatRange> ranges;
                int endState;
                if (text.size() > kLongestColouredLine) {
                    endState = htmlEndState(view(text), state);
                } else {
                    const HtmlLine line = htmlLine(view(text), state);
                    ranges = colouredRanges(text, line.spans);
                    endState = line.endState;
                }
                recoloured = recolour(block, ranges);
                if (!coloured) {
                    coloured = new ColouredBlock;
                    block.setUserData(coloured);
                }
                coloured->startState = state;
                coloured->endState = endState;
                coloured->colouring = colouring_;
            }
            state = coloured->endState;
            block.setUserState(state);
            knownUpTo_ = std::max(knownUpTo_, block.position() + block.length());
        } else if (coloured) {
            recoloured = recolour(block, {});
            block.setUserData(nullptr);
        }
        const qreal height = layout->blockBoundingRect(block).height();
        const QRect shown(0, static_cast<int>(top), viewport.width(),
                          static_cast<int>(std::ceil(height)) + 1);
        if (recoloured && !(QRegion(shown) - drawing).isEmpty())
            viewport.update(shown);
        top += height;
    }
    keepGlyphs(std::move(shownLines));
    formatting_ = false;
    shown_ = now;
}

} // namespace pagewick
