#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace pagewick::drive {

// A mistake in the script itself: the driver reports it with its line number and stops.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& what) : std::runtime_error(what) {}
};

// The words of one script line. A word is bare (no blanks or quotes) or a double-quoted text in
// which \" \\ \r \n and \t stand for a double quote, a backslash, CR, LF and a tab.
QStringList splitWords(const QString& line);

// A TEXT value as `show` prints it: double-quoted, with those five characters escaped.
QString quoted(const QString& text);

} // namespace pagewick::drive
