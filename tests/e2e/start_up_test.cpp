// Program start, the first-run setup, the three layouts, start-up failures and what closing writes.

#include "drive_harness.h"
#include "layout_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {


// Which regions are usable: after a normal start or "Accept" all of them, at a first run only the setup.
const char kRegionShows[] = R"(show visible Panel43
show visible Memo1
show visible Panel6
show visible Panel52
show visible File1
show visible Edit20
show visible SecondWindow1
show visible Program1
show visible Program2
show visible Panel1
show visible Panel4
show visible PageControl1
show current PageControl1
)";

// Builds the expected output for kRegionShows, line by line in the same order, because printed
// compares the whole text. For example regionLines(true, false) gives Panel43 true, Memo1 and
// Panel6 false, Panel52 false, then the eight regions false.
std::string regionLines(bool setup, bool tutorialPrompt) {
    const auto shown = [](bool value) { return std::string(value ? "true" : "false"); };
    // Every region except the setup panel and the tutorial prompt is the opposite of the setup
    // panel.
    const std::string rest = shown(!setup);
    std::string lines = "visible Panel43 = " + shown(setup) + "\nvisible Memo1 = " + rest +
                        "\nvisible Panel6 = " + rest + "\nvisible Panel52 = " + shown(tutorialPrompt) + "\n";
    // The same eight regions, in the order kRegionShows asks for them after Panel52.
    for (const char* region :
         {"File1", "Edit20", "SecondWindow1", "Program1", "Program2", "Panel1", "Panel4", "PageControl1"})
        lines += std::string("visible ") + region + " = " + rest + "\n";
    // The current page is TabSheet1 whether or not the setup is showing.
    return lines + "current PageControl1 = TabSheet1\n";
}

// A folder with the delivered files counts as a first run: only Panel43 is usable, RadioButton67
// is the one preselected, and neither start nor close puts up a message box.
TEST(StartUp, FirstRunShowsOnlyTheSetup) {
    WorkFolder folder;
    folder.useScreen(800, 600); // where "Fit window" is not preselected
    EXPECT_EQ(folder.drive(std::string("start\n") + kRegionShows + R"(show bounds Panel43
show checked RadioButton67
show checked RadioButton68
show checked RadioButton69
show checked RadioButton84
show caption window
show boxes
close
show boxes
)"),
              printed(regionLines(true, false) + R"(bounds Panel43 = 38 28 561 409
checked RadioButton67 = true
checked RadioButton68 = false
checked RadioButton69 = false
checked RadioButton84 = false
caption window = "Halvorn Software's Scrivly Version 2.4"
boxes =
boxes =
)"));
    // Closed without "Accept": the next start is a first run again.
    EXPECT_EQ(folder.read("set.ini"), deliveredFile("set.ini"));
}

// For each layout: choose it on TabSheet5 and press "Accept" (BitBtn22). The first start shows the
// tutorial prompt Panel52. After close and a second start, the same layout comes back without the
// prompt. Close then leaves the two "DB" files exactly as delivered.
TEST(StartUp, AcceptAppliesTheChosenLayoutAndCloseKeepsIt) {
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        // A new folder for each layout, so the set.ini written by one round cannot decide the
        // next.
        WorkFolder folder;
        EXPECT_EQ(folder.drive("start\nclick TabSheet5\ncheck " + layout.radioButton + "\nclick BitBtn22\n" +
                               kRegionShows + kLayoutShows + "close\nshow boxes\nstart\n" + kRegionShows +
                               kLayoutShows + "show boxes\n"),
                  printed(regionLines(false, true) + layoutLines(layout) + "boxes =\n" +
                          regionLines(false, false) + layoutLines(layout) + "boxes =\n"));
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(layout.name));
        EXPECT_EQ(folder.read("DB/init.ini"), deliveredFile("DB/init.ini"));
        EXPECT_EQ(folder.read("DB/ItemNames.ini"), deliveredFile("DB/ItemNames.ini"));
    }
}

// These texts differ from a known layout name only by spacing, case or the letter x. Each one
// starts normally in kLayouts[0], and close writes the stored text back unchanged rather than the
// name of the layout that was used.
TEST(StartUp, UnknownLayoutTextStartsNormallyInTheDesignLayout) {
    for (const std::string stored : {"800x600", "1024 x 768 ", "640 X 480"}) {
        SCOPED_TRACE(scriptText(stored));
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout(stored));
        EXPECT_EQ(folder.drive(std::string("start\n") + kRegionShows + kLayoutShows + "close\nshow boxes\n"),
                  printed(regionLines(false, false) + layoutLines(kLayouts[0]) + "boxes =\n"));
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(stored));
    }
}

TEST(StartUp, TextAreaTakesColoursAndFontFromTheSettings) {
    WorkFolder folder;
    std::string settings = settingsWithLayout("800 x 600");
    settings = withLine(settings, 35, "255");
    settings = withLine(settings, 36, "65280");
    settings = withLine(settings, 37, "-40"); // the size below decides
    // The name is longer than 31 characters and is expected back cut to its first 31, "Courier New
    // Extra Condensed Mon".
    settings = withLine(settings, 38, "Courier New Extra Condensed Monospaced Bold");
    settings = withLine(settings, 39, "12");
    folder.write("set.ini", settings);
    EXPECT_EQ(folder.drive(R"(start
show color Memo1
show font Memo1
show boxes
)"),
              printed(R"(color Memo1 = 255
font Memo1 = "Courier New Extra Condensed Mon" 12 65280
boxes =
)"));
}

TEST(StartUp, CutAndPasteModeIsOnOnlyForExactlyTrue) {
    const std::pair<std::string, std::string> cases[] = {
        {"true", "true"}, {"false", "false"}, {"TRUE", "false"}, {"", "false"}, {"true ", "false"}};
    for (const auto& [stored, checked] : cases) {
        SCOPED_TRACE(scriptText(stored));
        WorkFolder folder;
        folder.write("set.ini", withLine(settingsWithLayout("640 x 480"), 40, stored));
        EXPECT_EQ(folder.drive("start\nshow checked CutandPasteforme1\nshow boxes\n"),
                  printed("checked CutandPasteforme1 = " + checked + "\nboxes =\n"));
    }
}

// After a failing start-up step the window stays as the steps before it left it.
TEST(StartUp, FailingStepStopsStartUp) {
    const std::string normal = withLine(withLine(settingsWithLayout("640 x 480"), 35, "255"), 40, "true");
    struct Case {
        std::string what;
        std::function<void(const WorkFolder&)> prepare;
        std::string printed;
    };
    // Returns a prepare step that puts "x" at setting line index, so start-up fails at the integer
    // read for that line.
    const auto integerAt = [&](int index) {
        return [=](const WorkFolder& folder) { folder.write("set.ini", withLine(normal, index, "x")); };
    };
    // Steps 1 and 2 read the snippet names and the init file; the setup panel is centred after them.
    const std::string designSetup = "visible Panel43 = true\nbounds Panel43 = 8 0 65 409\n";
    // Same size as designSetup, but moved to 38 28 by the centring that runs after steps 1 and 2.
    const std::string centredSetup = "visible Panel43 = true\nbounds Panel43 = 38 28 65 409\n";
    // Shared by every case: the text area stays hidden, File1 shows, TabSheet12 is current and
    // cut-and-paste stays off.
    const std::string stopped =
        "visible Memo1 = false\nvisible File1 = true\ncurrent PageControl1 = TabSheet12\n"
        "checked CutandPasteforme1 = false\n";
    // The list written at the start of each case; it appears only once the snippet-names step has
    // read it.
    const std::string fileNames = "items ListBox1 = \"Alpha\" \"Beta\"\n";
    const std::string blue = "color Memo1 = 16711680\n";
    // Red appears only when the failing step comes after the background line was applied, i.e. the
    // text colour, font height and font size cases.
    const std::string red = "color Memo1 = 255\n";
    const Case cases[] = {
        {"snippet names missing", [](const WorkFolder& folder) { folder.remove("DB/ItemNames.ini"); },
         "boxes = \"Pagewick: Cannot open file DB/ItemNames.ini.\"\n" + designSetup + stopped +
             "items ListBox1 = \"Example Item\" \"My Item2\" \"Example3\"\n" + blue},
        {"init file missing", [](const WorkFolder& folder) { folder.remove("DB/init.ini"); },
         "boxes = \"Pagewick: Cannot open file DB/init.ini.\"\n" + designSetup + stopped + fileNames + blue},
        {"settings missing", [](const WorkFolder& folder) { folder.remove("set.ini"); },
         "boxes = \"Pagewick: Cannot open file set.ini.\"\n" + centredSetup + stopped + fileNames + blue},
        {"settings a folder", [](const WorkFolder& folder) { folder.makeFolder("set.ini"); },
         "boxes = \"Pagewick: Cannot open file set.ini.\"\n" + centredSetup + stopped + fileNames + blue},
        {"background not a number", integerAt(35),
         "boxes = \"Pagewick: 'x' is not a valid integer value.\"\n" + centredSetup + stopped + fileNames +
             blue},
        {"text colour not a number", integerAt(36),
         "boxes = \"Pagewick: 'x' is not a valid integer value.\"\n" + centredSetup + stopped + fileNames +
             red},
        {"font height not a number", integerAt(37),
         "boxes = \"Pagewick: 'x' is not a valid integer value.\"\n" + centredSetup + stopped + fileNames +
             red},
        {"font size not a number", integerAt(39),
         "boxes = \"Pagewick: 'x' is not a valid integer value.\"\n" + centredSetup + stopped + fileNames +
             red},
        {"settings of 30 lines",
         [&](const WorkFolder& folder) {
             std::size_t end = 0;
             for (int line = 0; line < 30; ++line)
                 end = normal.find("\r\n", end) + 2;
             folder.write("set.ini", normal.substr(0, end));
         },
         "boxes = \"Pagewick: '' is not a valid integer value.\"\n" + centredSetup + stopped + fileNames +
             blue},
    };
    // Each case starts from a new folder with the normal settings and a two-name list. prepare
    // runs last, so its removal or overwrite is what start-up sees.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        folder.write("set.ini", normal);
        folder.write("DB/ItemNames.ini", "Alpha\r\nBeta\r\n");
        test.prepare(folder);
        EXPECT_EQ(folder.drive(R"(start
show boxes
show visible Panel43
show bounds Panel43
show visible Memo1
show visible File1
show current PageControl1
show checked CutandPasteforme1
show items ListBox1
show color Memo1
)"),
                  printed(test.printed));
    }
}

TEST(StartUp, CloseWritesTheThreeFilesBackByteForByte) {
    const std::string settings = withLine(settingsWithLayout("1024 x 768"), 5, "caf\xe9 \xa0\tcarried");
    struct Case {
        std::string what;
        std::string settings, init, names;                      // as the files hold them before the start
        std::string writtenSettings, writtenInit, writtenNames; // after the close
        // The items ListBox1 shows after start, quoted the way the harness prints them.
        std::string listed;                                     // the snippet list
    };
    const Case cases[] = {
        {"as delivered", deliveredFile("set.ini"), deliveredFile("DB/init.ini"),
         deliveredFile("DB/ItemNames.ini"), deliveredFile("set.ini"), deliveredFile("DB/init.ini"),
         deliveredFile("DB/ItemNames.ini"), R"("Example Item" "My Item2" "Example3")"},
        {"no line end after the last line", settings.substr(0, settings.size() - 2), "1", "One\r\nTwo",
         settings.substr(0, settings.size() - 2), "1", "One\r\nTwo\r\n", R"("One" "Two")"},
        {"lines after the table, other line ends", settings + "line 41\r\n\xc3\xa9t\xc3\xa9\r\n", "x\ny\n",
         "One\n\nTwo\r", settings + "line 41\r\n\xc3\xa9t\xc3\xa9\r\n", "x\r\ny\r\n", "One\r\n\r\nTwo\r\n",
         R"("One" "" "Two")"},
    };
    // After close, the files keep their bytes apart from line ends: each line is written with CR
    // LF, except that a settings file without a final line end keeps it missing. In the third case
    // a lone LF and a lone CR both end a line, and the empty line becomes an empty list entry.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        folder.write("set.ini", test.settings);
        folder.write("DB/init.ini", test.init);
        folder.write("DB/ItemNames.ini", test.names);
        EXPECT_EQ(folder.drive("start\nshow items ListBox1\nclose\nshow boxes\n"),
                  printed("items ListBox1 = " + test.listed + "\nboxes =\n"));
        EXPECT_EQ(folder.read("set.ini"), test.writtenSettings);
        EXPECT_EQ(folder.read("DB/init.ini"), test.writtenInit);
        EXPECT_EQ(folder.read("DB/ItemNames.ini"), test.writtenNames);
    }
}

// DB/init.ini is linked to a file that cannot be written. Close reports only that file, still
// writes set.ini with the layout accepted through RadioButton68, and turns the LF names into CR
// LF.
TEST(StartUp, CloseReportsAFileItCannotWriteAndWritesTheOthers) {
    // A file in a place that nobody may write to, not even an administrator.
    const std::string readOnly = "/proc/version";
    // Skips rather than fails on a system without this file.
    if (!std::filesystem::exists(readOnly))
        GTEST_SKIP() << "no " << readOnly;
    WorkFolder folder;
    folder.link("DB/init.ini", readOnly);
    folder.write("DB/ItemNames.ini", "One\nTwo");
    // After a close that worked, only `start`, `show boxes` and `show opened` may follow.
    const DriveResult result = folder.drive(R"(start
check RadioButton68
click BitBtn22
close
show boxes
show visible Memo1
)");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "boxes = \"Pagewick: Cannot create file DB/init.ini.\"\n");
    // rfind from position 0 is a prefix test: it is 0 only when err begins with the text.
    EXPECT_EQ(result.err.rfind("error: line 6: ", 0), 0u) << result.err;
    EXPECT_EQ(folder.read("set.ini"), settingsWithLayout("800 x 600"));
    EXPECT_EQ(folder.read("DB/ItemNames.ini"), "One\r\nTwo\r\n");
}

// Design values never replace a file that start-up could not read; a file that is not there is written.
TEST(StartUp, CloseWritesNoFileOverOneThatStartUpCouldNotRead) {
    // LF line ends: any rewrite would turn them into CR LF.
    const auto lfOnly = [](std::string text) {
        // Erases the CR of each CR LF. at stays on the LF, so the next search starts after it;
        // "a\r\nb" becomes "a\nb".
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
            text.erase(at, 1);
        return text;
    };
    const std::string settings = lfOnly(settingsWithLayout("800 x 600"));
    const std::string withoutSize = withLine(settingsWithLayout("800 x 600"), 39, "");
    struct Case {
        std::string what;
        std::function<void(const WorkFolder&)> prepare;
        std::string printed;
        std::string writtenSettings, writtenInit, writtenNames;
    };
    const std::string designNames = "Example Item\r\nMy Item2\r\nExample3\r\n";
    // The init file is written as "keep\n" in LF so that a rewrite would show as CR LF. In the
    // first case it keeps its LF and set.ini keeps its LF bytes: neither was read before the stop.
    // A missing init file is written from design values as "1\r\n". Without "DB", close reports
    // both files and creates neither.
    const Case cases[] = {
        {"snippet names missing", [](const WorkFolder& folder) { folder.remove("DB/ItemNames.ini"); },
         "boxes = \"Pagewick: Cannot open file DB/ItemNames.ini.\"\nboxes =\n", settings, "keep\n",
         designNames},
        {"init file missing", [](const WorkFolder& folder) { folder.remove("DB/init.ini"); },
         "boxes = \"Pagewick: Cannot open file DB/init.ini.\"\nboxes =\n", settings, "1\r\n",
         "One\r\nTwo\r\n"},
        {"settings a folder", [](const WorkFolder& folder) { folder.makeFolder("set.ini"); },
         "boxes = \"Pagewick: Cannot open file set.ini.\"\nboxes =\n", "<missing>", "keep\r\n",
         "One\r\nTwo\r\n"},
        {"settings read, font size not a number",
         [&](const WorkFolder& folder) { folder.write("set.ini", lfOnly(withoutSize)); },
         "boxes = \"Pagewick: '' is not a valid integer value.\"\nboxes =\n", withoutSize, "keep\r\n",
         "One\r\nTwo\r\n"},
        {"folder DB missing", [](const WorkFolder& folder) { folder.remove("DB"); },
         "boxes = \"Pagewick: Cannot open file DB/ItemNames.ini.\"\n"
         "boxes = \"Pagewick: Cannot create file DB/init.ini.\" \"Pagewick: Cannot create file "
         "DB/ItemNames.ini.\"\n",
         settings, "<missing>", "<missing>"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        WorkFolder folder;
        folder.write("set.ini", settings);
        folder.write("DB/init.ini", "keep\n");
        folder.write("DB/ItemNames.ini", "One\nTwo\n");
        test.prepare(folder);
        EXPECT_EQ(folder.drive("start\nshow boxes\nclose\nshow boxes\n"), printed(test.printed));
        EXPECT_EQ(folder.read("set.ini"), test.writtenSettings);
        EXPECT_EQ(folder.read("DB/init.ini"), test.writtenInit);
        EXPECT_EQ(folder.read("DB/ItemNames.ini"), test.writtenNames);
    }
}

// The script and the expected text grow in the same loop, so click N pairs with line N. Help1
// comes last and returns to TabSheet1.
TEST(StartUp, PartsMenuShowsEachTabPage) {
    const std::pair<const char*, const char*> jumps[] = {
        {"About1", "TabSheet2"},   {"Frames1", "TabSheet5"},        {"DHTML1", "TabSheet4"},
        {"JScript1", "TabSheet3"}, {"MouseOver1", "TabSheet6"},     {"Slidetext1", "TabSheet7"},
        {"Divs1", "TabSheet8"},    {"Version1", "TabSheet9"},       {"RemoteWindow1", "TabSheet10"},
        {"HTA1", "TabSheet11"},    {"CopyandPaste1", "TabSheet12"}, {"Help1", "TabSheet1"},
    };
    std::string script = "start\n";
    std::string expected;
    for (const auto& [item, page] : jumps) {
        script += std::string("click ") + item + "\nshow current PageControl1\n";
        expected += std::string("current PageControl1 = ") + page + "\n";
    }
    WorkFolder folder;
    folder.write("set.ini", settingsWithLayout("640 x 480"));
    EXPECT_EQ(folder.drive(script + "show boxes\n"), printed(expected + "boxes =\n"));
}

// A second start in the same drive shows Panel6 again. A click on Image1, which lies inside the
// panel at 7 7, hides the panel just as a click on the panel does, and the text area stays
// visible.
TEST(StartUp, ClickOnTheAboutPanelOrItsPictureHidesIt) {
    WorkFolder folder;
    folder.write("set.ini", settingsWithLayout("640 x 480"));
    EXPECT_EQ(folder.drive(R"(start
show visible Panel6
show bounds Image1
click Panel6
show visible Panel6
start
show visible Panel6
click Image1
show visible Panel6
show visible Memo1
)"),
              printed(R"(visible Panel6 = true
bounds Image1 = 7 7 321 201
visible Panel6 = false
visible Panel6 = true
visible Panel6 = false
visible Memo1 = true
)"));
}

} // namespace
} // namespace pagewick::e2e
