/*
 * Thin subclasses of Qt widgets that add signals such as clicked, doubleClicked, focusEntered and
 * droppedDown, plus a TextArea that holds its document with bare newlines but hands text out with
 * CR LF. Text coming in through setText or a paste goes through toParagraphs, and text going out
 * through text, selectedText or a copy goes through toCrLf. Undo works as a one-step toggle:
 * undoOneStep and the contentsChange handler share the undoing_ and undoTaken_ flags.
 */
#include "ui/widgets.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

namespace pagewick {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment) {
    captionAlignment_ = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption is drawn after the frame so it sits on top, inset 2 pixels inside the contents
    // rectangle.
    painter.drawText(contentsRect().adjusted(2, 2, -2, -2), int(captionAlignment_), caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // A release counts only if the press ends inside the widget, so dragging off before releasing
    // gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

QString toParagraphs(QString text) {
    // CR LF has to go first: replacing the lone CR first would turn "a\r\nb" into "a\n\nb" instead
    // of "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // QTextCursor::selectedText and QTextDocument::toRawText separate blocks with U+2029, so these
    // become newlines too.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString toCrLf(QString text) {
    text = toParagraphs(std::move(text));
    // Normalising first keeps existing CR LF from doubling, so "a\rb\r\n" becomes "a\r\nb\r\n".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any edit other than undoOneStep's own undo or redo clears undoTaken_, so the next Undo
    // undoes again instead of redoing.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!undoing_)
            undoTaken_ = false;
    });
}

QString TextArea::text() const {
    return toCrLf(document()->toRawText());
}

void TextArea::setText(const QString& text) {
    setPlainText(toParagraphs(text));
    undoTaken_ = false;
}

QString TextArea::selectedText() const {
    return toCrLf(textCursor().selectedText());
}

// Toggle: the first Undo undoes and sets undoTaken_, and a second Undo redoes that step. undoing_
// keeps the contentsChange handler from clearing the flag during this method's own change.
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
        // Shift+Enter is passed on without Shift, so it makes the same break as a plain Enter.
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
    // Copies and drags carry the selection with CR LF line ends.
    data->setText(selectedText());
    return data;
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    // Pasted or dropped text is inserted as plain text with its line ends normalised.
    insertPlainText(toParagraphs(source->text()));
    ensureCursorVisible();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ComboBox::showPopup() {
    // The signal comes before the list opens, so a directly connected handler runs before the
    // popup shows.
    emit droppedDown();
    QComboBox::showPopup();
}

} // namespace pagewick
