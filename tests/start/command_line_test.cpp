#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagewick {
namespace {

using Folder = StartRequest::Folder;

// What a reading gave, as one comparable line.
std::string describe(const CommandLineAnswer& answer) {
    if (!answer.start)
        return "exit " + std::to_string(answer.exitStatus) + " out[" + answer.output.toStdString() +
               "] err[" + answer.error.toStdString() + "]";
    const StartRequest& start = *answer.start;
    const char* folder = start.folder == Folder::Own     ? "own"
                         : start.folder == Folder::Given ? "given"
                                                         : "current";
    return std::string("start ") + folder + " [" + start.givenFolder.toStdString() + "] file [" +
           start.file.toStdString() + "] out[" + answer.output.toStdString() + "] err[" +
           answer.error.toStdString() + "]";
}

struct Case {
    std::vector<const char*> arguments;
    std::string answer;
};

std::string refusal(const std::string& reason) {
    return "exit 2 out[] err[pagewick: " + reason + "\nTry 'pagewick --help' for more.\n]";
}

TEST(CommandLine, ReadsFoldersAndFile) {
    const Case cases[] = {
        {{}, "start own [] file [] out[] err[]"},
        {{"page.html"}, "start own [] file [/home/ann/sites/page.html] out[] err[]"},
        {{"../old/page.html"}, "start own [] file [/home/ann/old/page.html] out[] err[]"},
        {{"/srv/www/index.htm"}, "start own [] file [/srv/www/index.htm] out[] err[]"},
        {{"--", "-dash.html"}, "start own [] file [/home/ann/sites/-dash.html] out[] err[]"},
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
        QStringList arguments{QStringLiteral("pagewick")};
        for (const char* argument : c.arguments)
            arguments.append(QString::fromUtf8(argument));
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(describe(readCommandLine(arguments, QStringLiteral("/home/ann/sites"))), c.answer);
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const CommandLineAnswer answer =
        readCommandLine({QStringLiteral("/usr/bin/pagewick"), QStringLiteral("-h")}, QStringLiteral("/"));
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
    const std::pair<QStringList, bool> cases[] = {
        {{QStringLiteral("pagewick"), QStringLiteral("--help")}, true},
        {{QStringLiteral("pagewick"), QStringLiteral("page.html"), QStringLiteral("--version")}, true},
        {{QStringLiteral("pagewick"), QStringLiteral("page.html")}, false},
        {{QStringLiteral("pagewick"), QStringLiteral("--"), QStringLiteral("--help")}, false},
        // Qt's own options are read by the application; the version waits for it.
        {{QStringLiteral("pagewick"), QStringLiteral("-platform"), QStringLiteral("xcb"),
          QStringLiteral("-v")},
         false},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(asksForHelpOrVersion(arguments), expected)
            << arguments.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace pagewick
