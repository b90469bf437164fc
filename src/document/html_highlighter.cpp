#include "document/html_highlighter.h"

#include "document/text_area.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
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

HtmlHighlighter::HtmlHighlighter(TextArea& area) : QObject(&area), area_(area) {
    connect(area.document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { contentsChanged(position, added); });
    area.viewport()->installEventFilter(this);
}

void HtmlHighlighter::setEnabled(bool enabled) {
    enabled_ = enabled;
    area_.viewport()->update();
}

bool HtmlHighlighter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_.viewport() && event->type() == QEvent::Paint)
        formatShownBlocks();
    return false;
}

void HtmlHighlighter::contentsChanged(int position, int added) {
    if (formatting_)
        return;
    const QTextDocument* document = area_.document();
    const QTextBlock first = document->findBlock(position);
    knownUpTo_ = std::min(knownUpTo_, first.isValid() ? first.position() : 0);
    // Of the blocks the change touched, only the first and the last were there before it: every
    // block between them is new and has never been coloured.
    for (const QTextBlock& block : {first, document->findBlock(position + added)})
        if (ColouredBlock* coloured = block.isValid() ? colouredBlock(block) : nullptr)
            coloured->startState = -1;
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

void HtmlHighlighter::formatShownBlocks() {
    if (formatting_)
        return;
    const QColor background = area_.palette().color(QPalette::Base);
    if (background != background_ || colouring_ == 0) {
        background_ = background;
        colours_ = htmlColoursOn(background);
        ++colouring_;
    }
    QTextBlock block = area_.cursorForPosition(QPoint(0, 0)).block();
    if (!block.isValid())
        return;
    QTextDocument* document = area_.document();
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    const qreal bottom = area_.viewport()->height();
    qreal top = area_.cursorRect(QTextCursor(block)).top();
    int state = enabled_ ? stateBefore(block) : kHtmlTextState;
    int changedFrom = -1;
    int changedTo = -1;

    formatting_ = true;
    for (; block.isValid() && top < bottom; block = block.next()) {
        ColouredBlock* coloured = colouredBlock(block);
        bool changed = false;
        if (enabled_) {
            if (!coloured || coloured->startState != state || coloured->colouring != colouring_) {
                const QString text = block.text();
                QList<QTextLayout::FormatRange> ranges;
                int endState;
                if (text.size() > kLongestColouredLine) {
                    endState = htmlEndState(view(text), state);
                } else {
                    const HtmlLine line = htmlLine(view(text), state);
                    for (const HtmlSpan& span : line.spans) {
                        QTextCharFormat format;
                        format.setForeground(colours_[static_cast<std::size_t>(span.role)]);
                        ranges.append({span.start, span.length, format});
                    }
                    endState = line.endState;
                }
                block.layout()->setFormats(ranges);
                if (!coloured) {
                    coloured = new ColouredBlock;
                    block.setUserData(coloured);
                }
                coloured->startState = state;
                coloured->endState = endState;
                coloured->colouring = colouring_;
                changed = true;
            }
            state = coloured->endState;
            block.setUserState(state);
            knownUpTo_ = std::max(knownUpTo_, block.position() + block.length());
        } else if (coloured) {
            block.layout()->setFormats({});
            block.setUserData(nullptr);
            changed = true;
        }
        if (changed) {
            if (changedFrom < 0)
                changedFrom = block.position();
            changedTo = block.position() + block.length();
        }
        top += layout->blockBoundingRect(block).height();
    }
    // The recoloured lines are laid out again before they are drawn.
    if (changedFrom >= 0)
        document->markContentsDirty(changedFrom, changedTo - changedFrom);
    formatting_ = false;
}

} // namespace pagewick
