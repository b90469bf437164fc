#include "document/text_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace pagewick {

namespace {

// Characters the text widget keeps for itself: it would turn each into a line break. While a text that
// holds them is in the widget, a noncharacter stands in for each.
constexpr std::pair<char16_t, char16_t> kStandIns[] = {
    {u'\u2029', u'\uFDD2'}, // paragraph separator
    {u'\uFDD0', u'\uFDD3'}, // the widget's frame marks
    {u'\uFDD1', u'\uFDD4'},
};

bool holdsAny(const QString& text, bool kept) {
    for (const auto& [keptByWidget, standIn] : kStandIns)
        if (text.contains(QChar(kept ? keptByWidget : standIn)))
            return true;
    return false;
}

void replaceStandIns(QString& text, bool toStandIns) {
    for (const auto& [keptByWidget, standIn] : kStandIns)
        text.replace(QChar(toStandIns ? keptByWidget : standIn), QChar(toStandIns ? standIn : keptByWidget));
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c.isSpace();
}

} // namespace

QString toParagraphs(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

bool hasLongRun(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = isBlank(c) ? 0 : run + 1;
        if (run >= kLongRun)
            return true;
    }
    return false;
}

QString toCrLf(QString text) {
    text = toParagraphs(std::move(text));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        if (!undoing_)
            undoTaken_ = false;
        fitWrapToText(position, added);
    });
}

void TextArea::fitWrapToText(int position, int length) {
    // Looking for a word boundary takes time that grows with the square of a run without one, so
    // a text that holds a long run (a minified page or script) wraps anywhere.
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextDocument* text = document();
    for (QTextBlock block = text->findBlock(position);
         block.isValid() && block.position() <= position + length; block = block.next()) {
        if (block.length() > kLongRun && hasLongRun(block.text())) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
    }
}

QString TextArea::text() const {
    QString text = document()->toRawText();
    // The widget's own paragraph separators are the line breaks; every other character is the text's.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (standIns_)
        replaceStandIns(text, false);
    return text;
}

void TextArea::setText(const QString& text) {
    QString shown = text;
    // A text that already holds the stand-ins keeps them, and the characters they would stand in for
    // become line breaks.
    standIns_ = holdsAny(shown, true) && !holdsAny(shown, false);
    if (standIns_)
        replaceStandIns(shown, true);
    setWordWrapMode(hasLongRun(shown) ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(toParagraphs(std::move(shown)));
    undoTaken_ = false;
}

QString TextArea::selectedText() const {
    QString text = toCrLf(textCursor().selectedText());
    if (standIns_)
        replaceStandIns(text, false);
    return text;
}

void TextArea::undoOneStep() {
    undoing_ = true;
    if (undoTaken_ && document()->isRedoAvailable()) {
        redo();
        undoTaken_ = false;
    } else if (document()->isUndoAvailable()) {
        undo();
        undoTaken_ = true;
    }
    undoing_ = false;
}

QTextBlock TextArea::firstShownBlock() const {
    return firstVisibleBlock();
}

QRectF TextArea::shownRect(const QTextBlock& block) const {
    return blockBoundingGeometry(block).translated(contentOffset());
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undoOneStep();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        event->accept(); // one-step undo: a second Undo is the way back
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered();
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    insertPlainText(toParagraphs(source->text()));
    ensureCursorVisible();
}

} // namespace pagewick
