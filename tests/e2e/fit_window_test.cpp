// "Fit window": the largest layout's arrangement computed from the room the window gives, at every
// resize; nudges and the second text area on top of it; the choice kept per user while set.ini keeps the
// largest layout's name; the first-run choice by the screen's size.

#include "drive_harness.h"
#include "layout_cases.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pagewick::e2e {
namespace {

std::string n(int value) {
    return std::to_string(value);
}

struct Bounds {
    int left, top, width, height;
};

// The bounds `show bounds NAME` printed.
Bounds shownBounds(const std::string& out, const std::string& name) {
    const QRegularExpression pattern(
        QStringLiteral(R"(bounds %1 = (-?\d+) (-?\d+) (\d+) (\d+))").arg(QString::fromStdString(name)));
    const auto match = pattern.match(QString::fromStdString(out));
    if (!match.hasMatch())
        throw std::runtime_error("no bounds of " + name + " in " + out);
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
            match.captured(4).toInt()};
}

// How much of a window's height the menu bar takes: "Fit window" in a window of a known height tells it
// by the height it gives the text area.
int menuBarHeight() {
    static const int height = [] {
        WorkFolder folder;
        folder.write("set.ini", settingsWithLayout("640 x 480"));
        const DriveResult result = folder.drive(
            "start\nclick Panel6\nresize window 1017 697\nclick FitWindow1\nshow bounds Memo1\n");
        if (result.exitCode != 0)
            throw std::runtime_error(result.err);
        return 697 - 32 - shownBounds(result.out, "Memo1").height;
    }();
    return height;
}

// The status line's height: what it takes from the text area of a maximized, fitted window.
int statusLineHeight() {
    static const int height = [] {
        WorkFolder folder;
        folder.useScreen(1280, 800);
        folder.write("set.ini", settingsWithLayout("640 x 480"));
        const DriveResult result = folder.drive("start\nclick Panel6\nclick FitWindow1\nshow bounds "
                                                "Memo1\nclick StatusLine1\nshow bounds Memo1\n");
        if (result.exitCode != 0)
            throw std::runtime_error(result.err);
        const std::string second = result.out.substr(result.out.find('\n') + 1);
        return shownBounds(second, "Memo1").height - shownBounds(result.out, "Memo1").height;
    }();
    return height;
}

std::string fittedLines(int roomWidth, int roomHeight) {
    return layoutLines(fittedLayout(roomWidth, roomHeight));
}

class FitWindow : public ::testing::Test {
protected:
    FitWindow() { folder.write("set.ini", settingsWithLayout("640 x 480")); }

    // "resize window" for a room of width x height pixels.
    static std::string resizeTo(int roomWidth, int roomHeight) {
        return "resize window " + n(roomWidth) + " " + n(roomHeight + menuBarHeight()) + "\n";
    }

    WorkFolder folder;
};

// In the room the largest layout is made for, "Fit window" places everything as that layout does; in any
// other room by the same rule, following every resize, down to the smallest size, below which the
// window scrolls instead.
TEST_F(FitWindow, ArrangesByTheRoomAtEveryResize) {
    ASSERT_GT(menuBarHeight(), 0);
    LayoutCase largest = kLayouts[2];
    largest.name = "Fit window";
    largest.menuItem = "FitWindow1";
    EXPECT_EQ(fittedLines(1017, 697), layoutLines(largest));

    struct Room {
        int width, height;
        bool scrolls;
    };
    const Room kRooms[] = {{1017, 697, false}, {1280, 776, false}, {1920, 1056, false},
                           {640, 480, false},  {432, 417, false},  {300, 250, true}};
    std::string script = "start\nclick Panel6\n" + resizeTo(1017, 697) + "click FitWindow1\n";
    std::string expected;
    for (const Room& room : kRooms) {
        script += resizeTo(room.width, room.height) + kLayoutShows + "show scroll window\n";
        expected += fittedLines(room.width, room.height);
        expected += room.scrolls ? "" : "scroll window = 0 0 0 0\n";
    }
    const DriveResult result = folder.drive(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The smallest room scrolls across and down; leave its scroll figures out of the comparison.
    const std::size_t last = result.out.rfind("scroll window = ");
    ASSERT_NE(last, std::string::npos);
    const QStringList figures =
        QString::fromStdString(result.out.substr(last + 16)).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(figures.size(), 4);
    EXPECT_GT(figures[2].toInt(), 0);
    EXPECT_GT(figures[3].toInt(), 0);
    EXPECT_EQ(result.out.substr(0, last), expected);
}

// A nudge moves the column on top of the fitted place and keeps its distance through resizes, until a
// layout item places the column again; the text area shortened for the second one stays short through
// a resize and gets its fitted height back when the second one hides.
TEST_F(FitWindow, NudgesAndTheSecondAreaStayOnTopOfTheFit) {
    const std::string script = "start\nclick Panel6\n" + resizeTo(1280, 776) +
                               "click FitWindow1\nclick Left51\nclick Left51\nclick Left51\nclick BitBtn7\n" +
                               resizeTo(1000, 650) + kLayoutShows + "click BitBtn7\nshow bounds Memo1\n" +
                               resizeTo(1100, 700) + "show bounds Panel1\nshow bounds PageControl1\n" +
                               "click FitWindow1\nshow bounds Panel1\nclick Right5\nclick N800x600pixels1\n" +
                               resizeTo(1200, 700) + kLayoutShows;
    const LayoutCase at1000 = fittedLayout(1000, 650);
    std::string expected = "checked N640x480pixels1 = false\nchecked N800x600pixels1 = false\n"
                           "checked N1024x768pixels1 = false\nchecked FitWindow1 = true\n"
                           "bounds Memo1 = 8 24 768 201\nbounds Memo2 = 8 216 768 434\n"
                           "bounds Panel1 = 776 0 201 129\nbounds Panel4 = 8 0 768 25\n"
                           "bounds PageControl1 = 776 128 201 281\nbounds Panel6 = 140 140 337 337\n";
    ASSERT_EQ(at1000.regionLeft - 15, 776);
    ASSERT_EQ(at1000.secondAreaHeight, 434);
    expected += "bounds Memo1 = 8 24 768 618\n";
    expected += "bounds Panel1 = 876 0 201 129\nbounds PageControl1 = 876 128 201 281\n";
    expected += "bounds Panel1 = 891 0 201 129\n";
    // A layout of fixed places ends the fit: a resize changes nothing.
    expected += layoutLines(kLayouts[1]);
    EXPECT_EQ(folder.drive(script), printed(expected));
}

// The choice is the user's: "Fit window" is kept in the user's settings while set.ini line 1 holds the
// largest layout's name, which alone starts the fit; a layout item or a set.ini of another layout ends it.
TEST_F(FitWindow, TheChoiceIsKeptPerUserBesideTheLargestLayoutsName) {
    const std::string start = "start\nclick Panel6\n" + resizeTo(900, 600);
    ASSERT_EQ(folder.drive(start + "click FitWindow1\nclose\n"), printed(""));
    EXPECT_EQ(folder.read("set.ini"), settingsWithLayout("1024 x 768"));

    EXPECT_EQ(folder.drive(start + kLayoutShows), printed(fittedLines(900, 600)));

    // Another working folder's set.ini of another layout is started in that layout.
    folder.write("set.ini", settingsWithLayout("800 x 600"));
    EXPECT_EQ(folder.drive(start + kLayoutShows), printed(layoutLines(kLayouts[1])));

    // A layout item forgets the choice: the largest layout's name starts that layout again.
    folder.write("set.ini", settingsWithLayout("1024 x 768"));
    ASSERT_EQ(folder.drive(start + "click N1024x768pixels1\nclose\n"), printed(""));
    EXPECT_EQ(folder.drive(start + kLayoutShows), printed(layoutLines(kLayouts[2])));
}

// The first-run setup offers "Fit window" and selects it on a screen larger than the largest layout or
// smaller than it in one dimension only; "Accept" writes the largest layout's name and keeps the choice.
TEST(FitWindowFirstRun, ChosenByTheScreenAndKeptByAccept) {
    struct Screen {
        int width, height;
        bool fits;
    };
    for (const Screen screen : {Screen{1280, 800, true}, Screen{1920, 1080, true}, Screen{1024, 600, true},
                                Screen{1366, 768, true}, Screen{1024, 768, false}, Screen{800, 600, false}}) {
        SCOPED_TRACE(n(screen.width) + " x " + n(screen.height));
        WorkFolder folder;
        folder.useScreen(screen.width, screen.height);
        const std::string fits = screen.fits ? "true" : "false";
        EXPECT_EQ(folder.drive("start\nshow checked RadioButton67\nshow checked RadioButton84\nshow caption "
                               "RadioButton84\nclick BitBtn22\nclose\n"),
                  printed("checked RadioButton67 = " + std::string(screen.fits ? "false" : "true") +
                          "\nchecked RadioButton84 = " + fits +
                          "\ncaption RadioButton84 = \"Fit window\"\n"));
        EXPECT_EQ(folder.read("set.ini"), settingsWithLayout(screen.fits ? "1024 x 768" : "640 x 480"));
        // The next start fits the maximized window: the text area reaches to 8 pixels above the room's
        // bottom edge and the column to 8 pixels before its right edge, with nothing to scroll.
        const DriveResult next = folder.drive("start\nclick Panel6\nshow checked FitWindow1\nshow scroll "
                                              "window\nshow bounds Memo1\nshow bounds Panel1\n");
        ASSERT_EQ(next.exitCode, 0) << next.err;
        EXPECT_EQ(next.out.substr(0, next.out.find("bounds")),
                  "checked FitWindow1 = " + fits + "\nscroll window = 0 0 0 0\n");
        if (screen.fits) {
            const Bounds memo = shownBounds(next.out, "Memo1");
            const Bounds column = shownBounds(next.out, "Panel1");
            EXPECT_EQ(column.left + column.width + 8, memo.width + 232); // both as wide as the room
            // Below the room: the menu bar above it and the status line under it.
            const int bottom = memo.top + memo.height + 8 + menuBarHeight() + statusLineHeight();
            EXPECT_GE(bottom, screen.height - 8);
            EXPECT_LE(bottom, screen.height);
        }
    }
}

// On a netbook's screen the largest layout's text area runs below the window's edge, so that the
// caret's line can stand where nothing shows; fitted, the text area lies inside the window, which has
// nothing to scroll, while typing at its bottom.
TEST(FitWindowNetbook, TheTextAreaStaysInsideTheWindowWhileTyping) {
    WorkFolder folder;
    folder.useScreen(1024, 600);
    folder.write("set.ini", settingsWithLayout("1024 x 768"));
    std::string typing;
    for (int line = 0; line < 60; ++line)
        typing += "type Memo1 \"<p>line " + n(line) + "</p>\\r\\n\"\n";
    const std::string look = "show scroll window\nshow bounds Memo1\n";

    const DriveResult fixed = folder.drive("start\nclick Panel6\n" + typing + look);
    ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
    EXPECT_EQ(fixed.out.find("scroll window = 0 0 0 0"), std::string::npos) << fixed.out;

    const DriveResult fitted = folder.drive("start\nclick Panel6\nclick FitWindow1\n" + typing + look);
    ASSERT_EQ(fitted.exitCode, 0) << fitted.err;
    EXPECT_EQ(fitted.out.substr(0, fitted.out.find('\n') + 1), "scroll window = 0 0 0 0\n");
    const Bounds memo = shownBounds(fitted.out, "Memo1");
    EXPECT_LE(memo.top + memo.height + menuBarHeight(), 600 - 8);
    EXPECT_GT(memo.height, 500);
}

} // namespace
} // namespace pagewick::e2e
