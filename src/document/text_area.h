#pragma once

// The document's own widget: a multi-line plain text that the rest of the editor sees with CR LF
// line ends.

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextOption>

namespace pagewick {

// A multi-line plain text with CR LF line ends as the rest of the editor sees it.
//  - Tab moves the focus; Shift+Enter is a plain line break.
//  - Text copied or cut keeps non-breaking spaces and carries CR LF line ends; text pasted may have
//    any line ends.
//  - Undo takes back one change after another, and Redo (Ctrl+Shift+Z or Ctrl+Y) does them again; the
//    document counts as unchanged whenever the text is back where it was last marked unmodified.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // The whole text with CR LF line breaks, every character kept.
    QString text() const;

    // The text as the widget holds it, taken at once: the costly part of text(), the turning into CR LF
    // line breaks, can then be done elsewhere, on another thread (see savedText).
    struct RawText {
        QString raw; // the widget's paragraph separators (U+2029) as line breaks
        bool standIns = false;
    };
    RawText rawText() const;

    // Puts the caret at the character `column` of line `line` (both counted from 0; a line past the last
    // is the end of the text, a column past the line's end its end), scrolls it into view and gives the
    // area and its window the focus.
    void showPlace(int line, int column);
    // Whether the widget holds stand-ins, as rawText records it.
    bool holdsStandIns() const { return standIns_; }
    // Replaces the whole text; line ends may be CR LF, CR or LF. Empties the undo memory.
    void setText(const QString& text);
    // The text of the selection with CR LF line breaks.
    QString selectedText() const;

    // The first line shown, and where a line is drawn in the viewport.
    QTextBlock firstShownBlock() const;
    QRectF shownRect(const QTextBlock& block) const;

    // The zoom of this session, in points above (or below) the font the text area is given; the text
    // is drawn in that font changed by the zoom, never below 1 point.
    void setZoom(int points);
    int zoom() const { return zoom_; }
    // The font the text is drawn in: the area's font with the zoom.
    QFont shownFont() const;

    // Room left of the text, for what is drawn beside the lines; the area's outer bounds stay.
    void setLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }
    int leftMargin() const { return viewportMargins().left(); }

    // How lines wrap while word wrap is on: at word boundaries, or anywhere once the text holds a run
    // of characters too long to look for a word boundary in (see fitWrapToText).
    QTextOption::WrapMode wrapMode() const { return wordWrapMode(); }

signals:
    void focusEntered();
    void shownFontChanged();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void fitWrapToText(int position, int length);
    // Whether a character typed now begins a word.
    bool startsWord() const;

    bool standIns_ = false; // the text holds stand-ins for characters the widget keeps for itself
    bool settingText_ = false;
    int zoom_ = 0;
};

// A raw text as text() gives it: CR LF line breaks, every character kept.
QString savedText(const TextArea::RawText& text);

// Takes a text area's text as rawText does, a slice of lines at a time, so that a long text never holds
// the window up: between the slices the window goes on with its other work. A change of the text since
// the last slice starts the taking again from the first line.
class TextTaking {
public:
    explicit TextTaking(const TextArea& area) : area_(&area) {}

    // The longest a slice holds the window.
    static constexpr int kSliceMs = 10;

    // Takes lines for about `ms` milliseconds, or all that remain when `ms` is 0; true once the whole
    // text is taken.
    bool takeSome(int ms = kSliceMs);
    // Starts again from the first line at the next slice; what was taken is let go.
    void restart();
    // The text taken, once takeSome has said it is whole; the taking starts again after it.
    TextArea::RawText take();

private:
    const TextArea* area_;
    QString raw_; // the lines taken so far, as the widget holds them
    QTextBlock next_;
    int revision_ = 0;
    bool started_ = false;
};

// Line breaks of any kind (CR LF, CR, LF, U+2029) as the text area holds them ("\n"), and back. A line
// separator (U+2028) is a character of the text, kept as it is.
QString toParagraphs(QString text);
QString toCrLf(QString text);

// A run of this many characters without a blank wraps anywhere rather than at word boundaries.
inline constexpr int kLongRun = 5000;
// Whether the text holds such a run.
bool hasLongRun(QStringView text);

} // namespace pagewick
