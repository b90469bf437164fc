#include "document/main_text.h"

#include "ui/widgets.h"

#include <QTextBlock>

namespace pagewick {

void MainText::insertAtCaret(const QString& text) {
    QTextCursor cursor = memo_.textCursor();
    cursor.insertText(toParagraphs(text));
    memo_.setTextCursor(cursor);
    memo_.ensureCursorVisible();
    memo_.document()->clearUndoRedoStacks();
}

void MainText::insertPieces(const Pieces& pieces) {
    for (const auto& piece : pieces)
        insertAtCaret(piece);
}

void MainText::wrapSelection(const QString& opening, const QString& closing) {
    memo_.cut();
    insertAtCaret(opening);
    memo_.paste();
    insertAtCaret(closing);
}

void MainText::replaceAll(const QString& text) {
    memo_.clear();
    insertAtCaret(text);
}

QString MainText::line(int n) const {
    const QTextBlock block = memo_.document()->findBlockByNumber(n);
    return block.isValid() ? block.text() : QString();
}

void MainText::replaceLine(int n, const QString& text) {
    const QTextBlock block = memo_.document()->findBlockByNumber(n);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo_.setTextCursor(cursor);
    insertAtCaret(text);
}

} // namespace pagewick
