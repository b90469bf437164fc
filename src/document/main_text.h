#pragma once

#include "text/pieces.h"

#include <QString>
#include <QTextCursor>

#include <functional>
#include <string>
#include <vector>

namespace pagewick {

class TextArea;

// The operations through which every generated text reaches the main text area. Each works on the
// caret and the lines around it, never on a copy of the whole text, and each is one change that one
// Undo takes back.
class MainText {
public:
    explicit MainText(TextArea& memo) : memo_(memo) {}

    // While it lives, every change of the main text is part of one change for Undo and Redo: a command
    // that writes several times holds one. They nest.
    class Change {
    public:
        explicit Change(MainText& text);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        MainText& text_;
        QTextCursor cursor_;
    };

    // Replaces the selection (or inserts at the caret) with the text, whose line breaks may be
    // CR LF, CR or LF; the caret ends after it and is scrolled into view, and the text area takes the
    // keyboard focus.
    void insertAtCaret(const QString& text);
    void insertAtCaret(const std::string& text) { insertAtCaret(QString::fromStdString(text)); }
    // One insert at caret per piece, so the pieces stand as one run where the selection was.
    void insertPieces(const Pieces& pieces);

    // Cuts the selection to the clipboard, inserts the opening text, pastes the clipboard and
    // inserts the closing text. With nothing selected the clipboard keeps what it held.
    void wrapSelection(const QString& opening, const QString& closing);

    // Replaces the whole text with the new one, the caret at its end: one change, which Undo takes back.
    void replaceAll(const QString& text);

    // The number of lines: a line end after the last line starts no new one, and an empty text has none.
    int lineCount() const;
    // Line n counted from 0, the empty text past the last line.
    QString line(int n) const;
    // Selects line n's characters and replaces them; a line past the last one changes nothing.
    void replaceLine(int n, const QString& text);

    TextArea& memo() const { return memo_; }

    // Called after every insertion the operations above make: the text a command wrote, as against
    // the user's typing.
    void onInserted(std::function<void()> listener) { inserted_.push_back(std::move(listener)); }

private:
    TextArea& memo_;
    std::vector<std::function<void()>> inserted_;
};

} // namespace pagewick
