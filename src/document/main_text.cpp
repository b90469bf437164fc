#include "document/main_text.h"

#include "document/text_area.h"

#include <QTextBlock>

namespace pagewick {

MainText::Change::Change(MainText& text) : text_(text), cursor_(text.memo_.document()) {
    cursor_.beginEditBlock();
}

MainText::Change::~Change() {
    cursor_.endEditBlock();
    // The view is laid out again only now that the change is whole.
    text_.memo_.ensureCursorVisible();
}

void MainText::insertAtCaret(const QString& text) {
    QTextCursor cursor = memo_.textCursor();
    cursor.insertText(toParagraphs(text));
    memo_.setTextCursor(cursor);
    memo_.ensureCursorVisible();
    // The user goes on typing where the command left the caret.
    memo_.setFocus(Qt::OtherFocusReason);
    for (const auto& listener : inserted_)
        listener();
}

void MainText::insertPieces(const Pieces& pieces) {
    // The pieces land one after another at the caret, so one insert of them all writes the same run.
    insertAtCaret(joined(pieces));
}

void MainText::wrapSelection(const QString& opening, const QString& closing) {
    const Change change(*this);
    memo_.cut();
    insertAtCaret(opening);
    memo_.paste();
    insertAtCaret(closing);
}

void MainText::replaceAll(const QString& text) {
    const Change change(*this);
    memo_.selectAll();
    insertAtCaret(text);
}

int MainText::lineCount() const {
    const QTextDocument* document = memo_.document();
    return document->blockCount() - (document->lastBlock().length() <= 1 ? 1 : 0);
}

QString MainText::line(int n) const {
    if (n < 0 || n >= lineCount())
        return {};
    return memo_.document()->findBlockByNumber(n).text();
}

void MainText::replaceLine(int n, const QString& text) {
    if (n < 0 || n >= lineCount())
        return;
    const QTextBlock block = memo_.document()->findBlockByNumber(n);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo_.setTextCursor(cursor);
    insertAtCaret(text);
}

} // namespace pagewick
