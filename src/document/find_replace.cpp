/*
 * Searches a text area's document one block at a time, since a search text never spans a line
 * break. findInLine does the matching within one line: findNext runs it block by block from the
 * selection and wraps round once, replaceSelection uses it to confirm the selection is an
 * occurrence, and replaceAll builds the replaced text of the lines from the first occurrence to
 * the last and puts it in with one cursor edit. The whole-word rule is applied to each raw match
 * after it is found, and matches that touch a word character are skipped.
 */
#include "document/find_replace.h"

#include "document/text_area.h"

#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace pagewick {

namespace {

// Combining marks count as word characters, so an occurrence followed by a mark on its last letter
// is not a whole word.
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

// The start and end of the line count as non-word neighbours.
bool standsAlone(QStringView line, qsizetype at, qsizetype length) {
    return (at == 0 || !isWordCharacter(line[at - 1])) &&
           (at + length == line.size() || !isWordCharacter(line[at + length]));
}

Qt::CaseSensitivity sensitivity(const Search& search) {
    return search.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void select(TextArea& area, int start, int length) {
    QTextCursor cursor(area.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    area.ensureCursorVisible();
}

// The first occurrence from the position to the end of the text (backward: to its start), as a
// document position, or -1.
int findFrom(const QTextDocument& document, const Search& search, int position, Direction direction) {
    QTextBlock block = document.findBlock(position);
    qsizetype from = position - block.position();
    while (block.isValid()) {
        const QString text = block.text();
        const qsizetype at = findInLine(text, search, from, direction);
        if (at >= 0)
            return block.position() + static_cast<int>(at);
        if (direction == Direction::Forward) {
            block = block.next();
            from = 0;
        } else {
            block = block.previous();
            // block.length() includes the block's separator, so it lies past any start; findInLine
            // clamps it to the last place the search text fits.
            from = block.isValid() ? block.length() : 0; // past the end of the line's text
        }
    }
    return -1;
}

} // namespace

qsizetype findInLine(QStringView line, const Search& search, qsizetype from, Direction direction) {
    const qsizetype length = search.what.size();
    if (length == 0 || length > line.size())
        return -1;
    if (direction == Direction::Forward) {
        // A match that fails the whole-word test is skipped by searching again one character on,
        // so overlapping candidates are still tried.
        for (qsizetype at = line.indexOf(search.what, std::max<qsizetype>(from, 0), sensitivity(search));
             at >= 0; at = line.indexOf(search.what, at + 1, sensitivity(search)))
            if (!search.wholeWords || standsAlone(line, at, length))
                return at;
        return -1;
    }
    // For example, line "abcab", search "ab" and from 10 give start 3, and lastIndexOf finds 3; a
    // match that fails the whole-word test is retried from one character before it.
    for (qsizetype start = std::min(from, line.size() - length); start >= 0;) {
        const qsizetype at = line.lastIndexOf(search.what, start, sensitivity(search));
        if (at < 0 || !search.wholeWords || standsAlone(line, at, length))
            return at;
        start = at - 1;
    }
    return -1;
}

QString replacedInLine(QStringView line, const Search& search, const QString& with, int& count) {
    QString result;
    qsizetype done = 0;
    for (qsizetype at = findInLine(line, search, 0, Direction::Forward); at >= 0;
         at = findInLine(line, search, at + search.what.size(), Direction::Forward)) {
        // For example, line "aXaXa", search "a" and with "b" give "bXbXb" and add 3 to count;
        // searching resumes after each replaced occurrence, so the replacement text is never
        // searched.
        result += line.mid(done, at - done);
        result += with;
        done = at + search.what.size();
        ++count;
    }
    // done is still 0 only when there was no occurrence, because any occurrence ends past position
    // 0.
    if (done == 0)
        return line.toString();
    result += line.mid(done);
    return result;
}

Found findNext(TextArea& area, const Search& search, Direction direction) {
    if (search.what.isEmpty())
        return Found::Nowhere;
    const QTextDocument& document = *area.document();
    const QTextCursor cursor = area.textCursor();
    const bool forward = direction == Direction::Forward;
    // Backward, an occurrence must start before the selection.
    int at = forward ? findFrom(document, search, cursor.selectionEnd(), direction)
                     : (cursor.selectionStart() > 0
                            ? findFrom(document, search, cursor.selectionStart() - 1, direction)
                            : -1);
    Found found = Found::Here;
    if (at < 0) {
        // Wrapping searches the whole text from the other end, so the occurrence already selected
        // can be found again, reported as AfterWrapping.
        at = findFrom(document, search, forward ? 0 : document.characterCount() - 1, direction);
        found = Found::AfterWrapping;
    }
    if (at < 0)
        return Found::Nowhere;
    select(area, at, static_cast<int>(search.what.size()));
    return found;
}

bool replaceSelection(TextArea& area, const Search& search, const QString& with) {
    QTextCursor cursor = area.textCursor();
    const QTextBlock block = area.document()->findBlock(cursor.selectionStart());
    const int start = cursor.selectionStart() - block.position();
    // The selection must be exactly one occurrence that starts at the selection's start in its
    // line, with the whole-word rule applied.
    if (search.what.isEmpty() || cursor.selectionEnd() - cursor.selectionStart() != search.what.size() ||
        findInLine(block.text(), search, start, Direction::Forward) != start)
        return false;
    cursor.insertText(with);
    area.setTextCursor(cursor);
    return true;
}

int replaceAll(TextArea& area, const Search& search, const QString& with) {
    if (search.what.isEmpty())
        return 0;
    QTextDocument& document = *area.document();
    // The lines from the first with an occurrence to the last, as they become; the lines after the
    // last occurrence so far wait in `between` until another occurrence follows them.
    int count = 0;
    int first = -1;
    int last = -1;
    QString changed;
    QString between;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (findInLine(text, search, 0, Direction::Forward) < 0) {
            if (first >= 0) {
                between += text;
                between += QLatin1Char('\n');
            }
            continue;
        }
        if (first < 0)
            first = block.position();
        else
            changed += between;
        changed += replacedInLine(text, search, with, count);
        // This line's own break goes before whatever follows it: lines "a", "x", "a" with search
        // "a" replaced by "b" replace positions 0 to 5 with "b\nx\nb".
        between = QStringLiteral("\n");
        // The range ends before the line's break, so the break and the text after the last
        // occurrence stay as they were.
        last = block.position() + static_cast<int>(text.size());
    }
    if (count == 0)
        return 0;

    // One edit in one block: a single Undo restores the text as it was.
    const int caret = area.textCursor().position();
    const int scrolled = area.verticalScrollBar()->value();
    QTextCursor cursor(&document);
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(changed);
    cursor.endEditBlock();
    // The text may now be shorter, so the caret is clamped to the last position, and the scroll
    // bar value is restored so that the view does not jump.
    cursor.setPosition(std::min(caret, document.characterCount() - 1));
    area.setTextCursor(cursor);
    area.verticalScrollBar()->setValue(scrolled);
    return count;
}

} // namespace pagewick
