/*
 * Turns the raw argument bytes into either a start request or a text to print with an exit status.
 * Each argument is first decoded to a QString and checked by encoding it back; a name that does
 * not come back the same stops the reading, and its bytes are shown in the error. The decoded list
 * then goes through a QCommandLineParser set up by Options, where help and version answer at once,
 * and later checks reject extra files, conflicting folder options and empty names.
 * asksForHelpOrVersion repeats the same decoding and parsing but only reports whether help or
 * version was asked for.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace pagewick {

namespace {

// The licence, as the version names it.
constexpr char kLicence[] =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>";

// Replaces the first line of Qt's help text in readCommandLine.
constexpr char kUsage[] = "pagewick [options] [FILE]";

// The options, built the same way for every reading.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Displays help on commandline options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Displays version information.")};
    QCommandLineOption workingFolder{
        QStringLiteral("working-folder"),
        QStringLiteral("Works in <DIR> as it is, instead of in your own working folder."),
        QStringLiteral("DIR")};
    QCommandLineOption here{QStringLiteral("here"),
                            QStringLiteral("Works in the current folder as it is, instead of in your own "
                                           "working folder.")};

    // Sets up the parser it is given, so each parser needs its own Options, and isSet is asked
    // with these same options.
    explicit Options(QCommandLineParser& parser) {
        // "-reverse" is one unknown option, not seven letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Pagewick, an editor for hand-written web pages.\n"
                           "Without an option it works in $XDG_DATA_HOME/pagewick (normally\n"
                           "~/.local/share/pagewick) and puts the delivered files there where they are\n"
                           "missing; a file you have there is never overwritten."));
        parser.addOptions({help, version, workingFolder, here});
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The page to open."),
                                     QStringLiteral("[FILE]"));
    }
};

// The answer has no start and exit status 2, so the caller prints the error and stops.
CommandLineAnswer refuse(const QString& reason) {
    CommandLineAnswer answer;
    answer.error = QStringLiteral("pagewick: %1\nTry 'pagewick --help' for more.\n").arg(reason);
    answer.exitStatus = kUsageStatus;
    return answer;
}

// The bytes as they can be shown: those that are not UTF-8 as \xHH.
QString shownBytes(const QByteArray& bytes) {
    // At each position the loop looks for the shortest prefix of 1 to 4 bytes that is valid UTF-8
    // and shows it as text; when none is found, one byte is shown escaped. For example, "a"
    // followed by 0xFF gives "a\xFF".
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = 1;
        while (length <= 4 && i + length <= bytes.size() && !bytes.mid(i, length).isValidUtf8())
            ++length;
        // The loop also ends when the bytes run out before a valid prefix is found, so an
        // incomplete sequence at the end is escaped one byte at a time.
        if (length <= 4 && i + length <= bytes.size()) {
            shown += QString::fromUtf8(bytes.mid(i, length));
            i += length;
        } else {
            // number(…, 16) gives lowercase digits without padding, so 0x0A becomes "a", then "A"
            // and finally "0A".
            shown += QStringLiteral("\\x") + QString::number(static_cast<unsigned char>(bytes[i]), 16)
                                                 .toUpper()
                                                 .rightJustified(2, QLatin1Char('0'));
            ++i;
        }
    }
    return shown;
}

// The arguments as names; nothing when one of them is not a name Qt can hold, which `unheld` gets.
std::optional<QStringList> decoded(const QByteArrayList& arguments, QByteArray& unheld) {
    // Decoding followed by encoding has to give back the same bytes; if it does not, a file opened
    // by the decoded name would not be the one the user named.
    QStringList names;
    for (const QByteArray& argument : arguments) {
        QString name = QFile::decodeName(argument);
        if (QFile::encodeName(name) != argument) {
            unheld = argument;
            // Stops at the first such argument, which is the one the error reports; an empty list
            // gives an empty list of names.
            return std::nullopt;
        }
        names.append(std::move(name));
    }
    return names;
}

} // namespace

CommandLineAnswer readCommandLine(const QByteArrayList& rawArguments, const QString& startFolder) {
    QByteArray unheld;
    const auto arguments = decoded(rawArguments, unheld);
    if (!arguments)
        return refuse(QStringLiteral("Cannot use the name %1: it is not UTF-8.").arg(shownBytes(unheld)));
    QCommandLineParser parser;
    const Options options(parser);
    // Errors such as an unknown option or a missing DIR value come back as Qt's error text.
    if (!parser.parse(*arguments))
        return refuse(parser.errorText());

    CommandLineAnswer answer;
    if (parser.isSet(options.help)) {
        // Qt names the program as it was started; the usage line names it as the user types it.
        QString help = parser.helpText();
        // Replaces everything before the first newline and keeps the newline, so only the usage
        // line changes.
        help.replace(0, help.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: ") + QLatin1String(kUsage));
        answer.output = help;
        return answer;
    }
    if (parser.isSet(options.version)) {
        answer.output = QStringLiteral("Pagewick 2.4\n%1\nQt %2\n")
                            .arg(QLatin1String(kLicence), QString::fromLatin1(qVersion()));
        return answer;
    }

    const QStringList files = parser.positionalArguments();
    // More than one positional argument is refused, so the request holds at most one file.
    if (files.size() > 1)
        return refuse(QStringLiteral("Give one file at most."));
    // Only one of the two folder options is allowed.
    if (parser.isSet(options.here) && parser.isSet(options.workingFolder))
        return refuse(QStringLiteral("Give --working-folder or --here, not both."));

    StartRequest start;
    // When neither option is given, the folder stays Own.
    if (parser.isSet(options.workingFolder)) {
        start.folder = StartRequest::Folder::Given;
        start.givenFolder = parser.value(options.workingFolder);
        // An empty value, as in --working-folder=, is refused even though it parsed.
        if (start.givenFolder.isEmpty())
            return refuse(QStringLiteral("The working folder's name is empty."));
    } else if (parser.isSet(options.here)) {
        start.folder = StartRequest::Folder::Current;
    }
    if (!files.isEmpty()) {
        if (files.front().isEmpty())
            return refuse(QStringLiteral("The file's name is empty."));
        // A relative name is resolved against startFolder and then cleaned; for example, start
        // folder /home/u/site with ../a.htm gives /home/u/a.htm, and an absolute name is only
        // cleaned.
        start.file = QDir::cleanPath(QDir(startFolder).absoluteFilePath(files.front()));
    }
    answer.start = start;
    return answer;
}

// Returns false when a name cannot be decoded or the line does not parse, so a command line with
// an error goes on to readCommandLine, which reports it.
bool asksForHelpOrVersion(const QByteArrayList& rawArguments) {
    QByteArray unheld;
    const auto arguments = decoded(rawArguments, unheld);
    QCommandLineParser parser;
    const Options options(parser);
    // The check on `arguments` comes first, so parse is never handed an empty optional.
    return arguments && parser.parse(*arguments) &&
           (parser.isSet(options.help) || parser.isSet(options.version));
}

} // namespace pagewick
