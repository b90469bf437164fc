/*
 * Tests the reading of the command line and the early check for help or version. Each case hands
 * readCommandLine the raw argument bytes, with a program name first, and a fixed current folder.
 * describe flattens what comes back into one line, and the test compares that line with the
 * expected one. So a start request and an exit are checked the same way: folder kind, given
 * folder, resolved file, and both output streams. refusal builds the expected text of every
 * refused command line.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick {
namespace {

using Folder = StartRequest::Folder;

// What a reading gave, as one comparable line.
std::string describe(const CommandLineAnswer& answer) {
    // With no start request, the reading ends the program. The line then carries the exit status
    // and both streams, so help, version and refusals differ only by status and text.
    if (!answer.start)
        return "exit " + std::to_string(answer.exitStatus) + " out[" + answer.output.toStdString() +
               "] err[" + answer.error.toStdString() + "]";
    const StartRequest& start = *answer.start;
    // Any folder kind other than Own or Given prints as "current".
    const char* folder = start.folder == Folder::Own     ? "own"
                         : start.folder == Folder::Given ? "given"
                                                         : "current";
    // The given folder is printed for every kind, so the cases expect it to be empty unless
    // --working-folder was read.
    return std::string("start ") + folder + " [" + start.givenFolder.toStdString() + "] file [" +
           start.file.toStdString() + "] out[" + answer.output.toStdString() + "] err[" +
           answer.error.toStdString() + "]";
}

struct Case {
    // The arguments after the program name, which the loop below adds.
    std::vector<const char*> arguments;
    std::string answer;
};

std::string refusal(const std::string& reason) {
    // A refusal exits with status 2 and writes nothing to output. Its message starts with the
    // program's name and ends with a hint line.
    return "exit 2 out[] err[pagewick: " + reason + "\nTry 'pagewick --help' for more.\n]";
}

TEST(CommandLine, ReadsFoldersAndFile) {
    const Case cases[] = {
        {{}, "start own [] file [] out[] err[]"},
        {{"page.html"}, "start own [] file [/home/ann/sites/page.html] out[] err[]"},
        {{"../old/page.html"}, "start own [] file [/home/ann/old/page.html] out[] err[]"},
        {{"/srv/www/index.htm"}, "start own [] file [/srv/www/index.htm] out[] err[]"},
        {{"--", "-dash.html"}, "start own [] file [/home/ann/sites/-dash.html] out[] err[]"},
        // Every argument is the editor's: Qt's options are files after "--", and unknown options before.
        {{"--", "-reverse"}, "start own [] file [/home/ann/sites/-reverse] out[] err[]"},
        {{"--here", "--", "-platform"}, "start current [] file [/home/ann/sites/-platform] out[] err[]"},
        {{"--", "--here"}, "start own [] file [/home/ann/sites/--here] out[] err[]"},
        {{"-reverse"}, refusal("Unknown option 'reverse'.")},
        {{"-style", "fusion"}, refusal("Unknown option 'style'.")},
        {{"-platform", "xcb", "page.html"}, refusal("Unknown option 'platform'.")},
        // Names are the file system's bytes: not normalized, and refused where they are not UTF-8.
        {{"cafe\xCC\x81.htm"}, "start own [] file [/home/ann/sites/cafe\xCC\x81.htm] out[] err[]"},
        {{"caf\xE9.htm"}, refusal("Cannot use the name caf\\xE9.htm: it is not UTF-8.")},
        {{"--working-folder", "\xFF\xFEwork"},
         refusal("Cannot use the name \\xFF\\xFEwork: it is not UTF-8.")},
        {{"--here", "a b.html"}, "start current [] file [/home/ann/sites/a b.html] out[] err[]"},
        {{"--working-folder", "work"}, "start given [work] file [] out[] err[]"},
        {{"--working-folder=/tmp/w", "x.html"},
         "start given [/tmp/w] file [/home/ann/sites/x.html] out[] err[]"},
        {{"--version"},
         "exit 0 out[Pagewick 2.4\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>\nQt " +
             std::string(qVersion()) + "\n] err[]"},
        {{"-v", "page.html"},
         "exit 0 out[Pagewick 2.4\nLicense GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>\nQt " +
             std::string(qVersion()) + "\n] err[]"},
        {{"--here", "--working-folder", "w"}, refusal("Give --working-folder or --here, not both.")},
        {{"a.html", "b.html"}, refusal("Give one file at most.")},
        {{"--working-folder", ""}, refusal("The working folder's name is empty.")},
        {{""}, refusal("The file's name is empty.")},
        {{"--bogus"}, refusal("Unknown option 'bogus'.")},
        {{"--working-folder"}, refusal("Missing value after '--working-folder'.")},
    };
    for (const Case& c : cases) {
        // The program name goes first because readCommandLine takes the whole argument list. For
        // example, {"page.html"} becomes "pagewick page.html".
        QByteArrayList arguments{"pagewick"};
        for (const char* argument : c.arguments)
            arguments.append(argument);
        // Names the failing case by its joined arguments.
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The current folder is passed in, not taken from the process, so resolved names are
        // fixed. For example, "../old/page.html" resolves against the passed folder to the "old"
        // folder beside it.
        EXPECT_EQ(describe(readCommandLine(arguments, QStringLiteral("/home/ann/sites"))), c.answer);
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    // The first argument is a full path, yet the expected usage line reads only "pagewick".
    const CommandLineAnswer answer = readCommandLine({"/usr/bin/pagewick", "-h"}, QStringLiteral("/"));
    EXPECT_FALSE(answer.start);
    EXPECT_EQ(answer.exitStatus, 0);
    EXPECT_EQ(answer.output.toStdString(),
              "Usage: pagewick [options] [FILE]\n"
              "Pagewick, an editor for hand-written web pages.\n"
              "Without an option it works in $XDG_DATA_HOME/pagewick (normally\n"
              "~/.local/share/pagewick) and puts the delivered files there where they are\n"
              "missing; a file you have there is never overwritten.\n"
              "\n"
              "Options:\n"
              "  -h, --help              Displays help on commandline options.\n"
              "  -v, --version           Displays version information.\n"
              "  --working-folder <DIR>  Works in <DIR> as it is, instead of in your own\n"
              "                          working folder.\n"
              "  --here                  Works in the current folder as it is, instead of in\n"
              "                          your own working folder.\n"
              "\n"
              "Arguments:\n"
              "  FILE                    The page to open.\n");
}

TEST(CommandLine, OnlyHelpAndVersionNeedNoDisplay) {
    // The flag is true when --help or --version appears among the editor's own arguments. That
    // holds even after a file, as in "page.html --version". It is false after "--", and false when
    // anything else would refuse the line, such as a Qt option or a name that is not UTF-8, even
    // with -v present.
    const std::pair<QByteArrayList, bool> cases[] = {
        {{"pagewick", "--help"}, true},
        {{"pagewick", "page.html", "--version"}, true},
        {{"pagewick", "page.html"}, false},
        {{"pagewick", "--", "--help"}, false},
        // Qt's options are not the editor's: the command line is refused, which needs the display's
        // check first as any start does.
        {{"pagewick", "-platform", "xcb", "-v"}, false},
        {{"pagewick", "caf\xE9.htm", "-v"}, false},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(asksForHelpOrVersion(arguments), expected) << arguments.join(' ').toStdString();
}

} // namespace
} // namespace pagewick
