#pragma once

// Finding and replacing text in a text area, line by line: a searched text holds no line break.

#include <QString>
#include <QStringView>

namespace pagewick {

class TextArea;

struct Search {
    QString what;
    bool matchCase = false;
    bool wholeWords = false; // no letter, digit or underscore right before or after an occurrence
};

enum class Direction { Forward, Backward };

// Where the search text occurs in the line: forward, the first occurrence that starts at or after
// `from`; backward, the last one that starts at or before it. -1 when there is none.
qsizetype findInLine(QStringView line, const Search& search, qsizetype from, Direction direction);

// The line with every occurrence replaced, from left to right, each after the one before it; `count`
// is increased by the number of occurrences.
QString replacedInLine(QStringView line, const Search& search, const QString& with, int& count);

enum class Found { Here, AfterWrapping, Nowhere };

// Selects the next occurrence after the selection (backward: the one before it) and shows it. Past
// the end of the text (backward: its start) the search goes on from the other end, once round.
Found findNext(TextArea& area, const Search& search, Direction direction);

// Replaces the selection with `with` when it is an occurrence, as a typed change is; false otherwise.
bool replaceSelection(TextArea& area, const Search& search, const QString& with);

// Replaces every occurrence as one change, which one Undo takes back whole, and returns how many.
int replaceAll(TextArea& area, const Search& search, const QString& with);

} // namespace pagewick
