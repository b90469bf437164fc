/*
 * Splits script lines into words and quotes values for printing; the two agree on the same five
 * escapes, so splitting quoted(x) gives back x. Spaces and tabs separate words, and runs of them
 * are dropped. Any malformed line throws a ScriptError, which the driver reports with the line
 * number.
 */
#include "drive/script.h"

namespace pagewick::drive {

QStringList splitWords(const QString& line) {
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')) {
            ++i;
            continue;
        }
        QString word;
        // A quoted word may be empty: `""` yields an empty word, while a bare word always has at
        // least one character.
        if (line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (c != QLatin1Char('\\')) {
                    word += c;
                    continue;
                }
                // A backslash as the line's last character leaves closed false, so `"a\` is
                // reported as an unclosed quote.
                if (i >= n)
                    break;
                const QChar escaped = line[i++];
                if (escaped == QLatin1Char('"') || escaped == QLatin1Char('\\'))
                    word += escaped;
                else if (escaped == QLatin1Char('r'))
                    word += QLatin1Char('\r');
                else if (escaped == QLatin1Char('n'))
                    word += QLatin1Char('\n');
                else if (escaped == QLatin1Char('t'))
                    word += QLatin1Char('\t');
                else
                    throw ScriptError("unknown escape \\" + QString(escaped).toStdString() +
                                      " in a quoted text");
            }
            if (!closed)
                throw ScriptError("a quoted text is not closed");
            // `"a"b` is rejected, so a quoted word can never run on past its closing quote.
            if (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t'))
                throw ScriptError("a quoted text must be followed by a blank");
        } else {
            while (i < n && line[i] != QLatin1Char(' ') && line[i] != QLatin1Char('\t')) {
                // A quote inside a bare word, as in `a"b`, is an error rather than the start of a
                // quoted part.
                if (line[i] == QLatin1Char('"'))
                    throw ScriptError("a bare word cannot hold a double quote");
                word += line[i++];
            }
        }
        // Reached only after a non-blank character, so an empty or all-blank line yields no words.
        words << word;
    }
    return words;
}

QString quoted(const QString& text) {
    QString result = QStringLiteral("\"");
    // Every other character is copied as it is, so `a"b` becomes `"a\"b"` and an empty text
    // becomes `""`.
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            result += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            result += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            result += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            result += QStringLiteral("\\t");
        else
            result += c;
    }
    return result + QLatin1Char('"');
}

} // namespace pagewick::drive
