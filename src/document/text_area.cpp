#include "document/text_area.h"

#include <QKeyEvent>
#include <QMimeData>

namespace pagewick {

QString toParagraphs(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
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
