#pragma once

#include "text/pieces.h"

#include <QString>

#include <string>

namespace pagewick {

class TextArea;

// The operations through which every generated text reaches the main text area. Each works on the
// caret and the lines around it, never on a copy of the whole text.
class MainText {
public:
    explicit MainText(TextArea& memo) : memo_(memo) {}

    // Replaces the selection (or inserts at the caret) with the text, whose line breaks may be
    // CR LF, CR or LF; the caret ends after it and is scrolled into view, and the text area takes the
    // keyboard focus. Empties the undo memory.
    void insertAtCaret(const QString& text);
    void insertAtCaret(const std::string& text) { insertAtCaret(QString::fromStdString(text)); }
    // One insert at caret per piece, so the pieces stand as one run where the selection was.
    void insertPieces(const Pieces& pieces);

    // Cuts the selection to the clipboard, inserts the opening text, pastes the clipboard and
    // inserts the closing text. With nothing selected the clipboard keeps what it held.
    void wrapSelection(const QString& opening, const QString& closing);

    // Empties the text and writes the new one in its place, the caret at its end. Like any insert it is a
    // change of the document (which then counts as modified) and empties the undo memory.
    void replaceAll(const QString& text);

    // The number of lines: a line end after the last line starts no new one, and an empty text has none.
    int lineCount() const;
    // Line n counted from 0, the empty text past the last line.
    QString line(int n) const;
    // Selects line n's characters and replaces them; a line past the last one changes nothing.
    void replaceLine(int n, const QString& text);

    TextArea& memo() const { return memo_; }

private:
    TextArea& memo_;
};

} // namespace pagewick
