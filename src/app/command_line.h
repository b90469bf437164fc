#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace pagewick {

// What the editor is asked to start with.
struct StartRequest {
    // The folder the editor works in: the user's own (prepared with the delivered files), one named
    // on the command line, or the folder it was started in. The last two are used as they are.
    enum class Folder { Own, Given, Current };
    Folder folder = Folder::Own;
    QString givenFolder; // with Folder::Given, as typed
    QString file;        // the page to open after start-up, as an absolute path; empty for none
};

// The command line's answer: either a start, or text to print and the program's exit status.
struct CommandLineAnswer {
    std::optional<StartRequest> start;
    QString output; // for standard output: the help or the version
    QString error;  // for standard error: what is wrong with the command line
    int exitStatus = 0;
};

// The exit status for a command line the editor cannot follow.
inline constexpr int kUsageStatus = 2;

// Reads the editor's arguments as the system gives them, the program name first. Every argument is
// the editor's own (none is the windowing system's), and every one after "--" is a file name. Names
// are the file system's bytes (QFile::decodeName); a name that is not UTF-8 cannot be held and is
// refused. A relative FILE is resolved against startFolder, the folder the user started in.
CommandLineAnswer readCommandLine(const QByteArrayList& arguments, const QString& startFolder);

// Whether the arguments ask only for the help or the version, which need no display.
bool asksForHelpOrVersion(const QByteArrayList& arguments);

} // namespace pagewick
