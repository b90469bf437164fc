// The window's controls as data: each page's sheet (names, kinds, places, captions, hints, defaults,
// colours and fonts of its controls at a normal start) compared with the sheet checked in beside this
// test, and one rule for every control of the window: it lies inside its parent, and no two siblings
// that show overlap unless the design lays one over the other.
//
// To take a changed layout as the new truth, run the test with PAGEWICK_UPDATE_SHEETS=1 and read the
// difference before committing it.

#include "drive_harness.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

std::string readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

// One sheet per file "NAME.sheet" in the checked-in folder: the control NAME and what it holds.
std::vector<QString> checkedInSheets() {
    std::vector<QString> names;
    for (const QString& file : QDir(QStringLiteral(PAGEWICK_SHEETS)).entryList({QStringLiteral("*.sheet")}))
        names.push_back(file.chopped(6));
    return names;
}

TEST(Sheets, EveryPageLooksAsCheckedIn) {
    const auto names = checkedInSheets();
    ASSERT_FALSE(names.empty());
    WorkFolder folder;
    // On a screen of the smallest layout's kind, where the first-run setup preselects "640 x 480".
    folder.useScreen(800, 600);
    folder.write("set.ini", settingsWithLayout("640 x 480"));
    std::string script = "start\n";
    for (const QString& name : names)
        script += "sheet " + name.toStdString() + " " + name.toStdString() + ".sheet\n";
    ASSERT_EQ(folder.drive(script), printed(""));
    const bool update = qEnvironmentVariableIsSet("PAGEWICK_UPDATE_SHEETS");
    for (const QString& name : names) {
        const QString checkedIn = QStringLiteral(PAGEWICK_SHEETS "/") + name + QStringLiteral(".sheet");
        const std::string now = folder.read(name.toStdString() + ".sheet");
        if (update) {
            QFile file(checkedIn);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::fromStdString(now));
            continue;
        }
        EXPECT_EQ(now, readFile(checkedIn)) << "the sheet of " << name.toStdString();
    }
}

// "Fit window" places the window's regions by the room the window gives: its sheets hold the window and
// the regions in it, on a screen of each size (the controls within a region keep their places, which the
// page sheets hold).
struct FitScreen {
    int width, height;
};
constexpr FitScreen kFitScreens[] = {{1280, 800}, {1920, 1080}, {1024, 600}};

std::string fitSheetName(const FitScreen& screen) {
    return "fit/window-" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".sheet";
}

// The window's rows of a sheet of the window and of the regions directly in it.
std::string windowAndRegions(const std::string& sheet) {
    std::string rows;
    for (const QString& line : QString::fromStdString(sheet).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QStringLiteral("    ")))
            rows += line.toStdString() + "\n";
    return rows;
}

TEST(Sheets, FitWindowLooksAsCheckedInOnEachScreen) {
    const bool update = qEnvironmentVariableIsSet("PAGEWICK_UPDATE_SHEETS");
    for (const FitScreen& screen : kFitScreens) {
        const std::string name = fitSheetName(screen);
        SCOPED_TRACE(name);
        WorkFolder folder;
        folder.useScreen(screen.width, screen.height);
        folder.write("set.ini", settingsWithLayout("1024 x 768"));
        ASSERT_EQ(folder.drive("start\nclick FitWindow1\nsheet window window.sheet\n"), printed(""));
        const std::string now = windowAndRegions(folder.read("window.sheet"));
        const QString checkedIn = QStringLiteral(PAGEWICK_SHEETS "/") + QString::fromStdString(name);
        if (update) {
            QFile file(checkedIn);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::fromStdString(now));
            continue;
        }
        EXPECT_EQ(now, readFile(checkedIn));
    }
}

struct Row {
    std::string name;
    int depth = 0;
    int left = 0, top = 0, width = 0, height = 0;
    bool shown = true;
    std::string kind;
};

std::vector<Row> parseSheet(const std::string& sheet) {
    static const QRegularExpression pattern(QStringLiteral(R"(^( *)(\S+) (\S+) (-?\d+) (-?\d+) (\d+) (\d+)( hidden)?)"));
    std::vector<Row> rows;
    for (const QString& line : QString::fromStdString(sheet).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = pattern.match(line);
        if (!match.hasMatch())
            throw std::runtime_error("not a sheet row: " + line.toStdString());
        rows.push_back({match.captured(2).toStdString(), static_cast<int>(match.captured(1).size() / 2),
                        match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(),
                        match.captured(7).toInt(), !match.hasCaptured(8) || match.captured(8).isEmpty(),
                        match.captured(3).toStdString()});
    }
    return rows;
}

// Controls that the design lays over others while both show.
const std::set<std::pair<std::string, std::string>> kDesignedOverlaps = {
    {"Memo1", "Panel6"},       // the About panel greets the user over the text area
    {"BitBtn14", "BitBtn18"},  // "Find Line Nr" is wider than its place in the toolbar
};

// The rows below a row, the row itself included.
bool within(const std::vector<Row>& rows, const std::vector<std::size_t>& parents, std::size_t row,
            const std::string& ancestor) {
    for (std::size_t i = row; i != 0; i = parents[i])
        if (rows[i].name == ancestor)
            return true;
    return false;
}

TEST(Sheets, EveryControlLiesInsideItsParentAndNoneCoversAShownSibling) {
    // The first-run setup shows only at a first start, and then nothing else of the window does.
    // "Fit window" is looked at on each screen of its sheets.
    struct Case {
        std::string layout;
        FitScreen screen;
        bool fit;
    };
    std::vector<Case> cases = {{"640 x 480", {800, 600}, false}, {"", {800, 600}, false}};
    for (const FitScreen& screen : kFitScreens)
        cases.push_back({"1024 x 768", screen, true});
    for (const Case& test : cases) {
        const std::string& layout = test.layout;
        SCOPED_TRACE("layout line \"" + layout + "\"" +
                     (test.fit ? " fitted on " + fitSheetName(test.screen) : ""));
        const bool firstRun = layout.empty();
        WorkFolder folder;
        if (test.fit)
            folder.useScreen(test.screen.width, test.screen.height);
        folder.write("set.ini", settingsWithLayout(layout));
        ASSERT_EQ(folder.drive(std::string("start\n") + (test.fit ? "click FitWindow1\n" : "") +
                               "sheet window window.sheet\n"),
                  printed(""));
        const std::vector<Row> rows = parseSheet(folder.read("window.sheet"));
        ASSERT_GT(rows.size(), 100u);

        std::vector<std::size_t> parents(rows.size(), 0);
        std::vector<std::size_t> stack;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            stack.resize(static_cast<std::size_t>(rows[i].depth));
            if (!stack.empty())
                parents[i] = stack.back();
            stack.push_back(i);
        }
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (within(rows, parents, i, "Panel43") != firstRun)
                continue;
            const Row& row = rows[i];
            const Row& parent = rows[parents[i]];
            // The window's own area is its client area, below the menu; the design keeps to it.
            if (parents[i] != 0) {
                EXPECT_TRUE(row.left >= 0 && row.top >= 0 && row.left + row.width <= parent.width &&
                            row.top + row.height <= parent.height)
                    << row.name << " " << row.left << "," << row.top << " " << row.width << "x" << row.height
                    << " does not lie inside " << parent.name << " " << parent.width << "x" << parent.height;
            } else if (test.fit && row.shown) {
                // Fitted, the regions keep inside the window: nothing to scroll to.
                EXPECT_TRUE(row.left >= 0 && row.left + row.width <= parent.width &&
                            row.top + row.height <= parent.height)
                    << row.name << " " << row.left << "," << row.top << " " << row.width << "x" << row.height
                    << " does not lie inside the window " << parent.width << "x" << parent.height;
            }
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const Row& other = rows[j];
                if (parents[j] != parents[i] || !row.shown || !other.shown || row.kind == "QWidget")
                    continue;
                if (kDesignedOverlaps.count({row.name, other.name}) || kDesignedOverlaps.count({other.name, row.name}))
                    continue;
                // Bevelled controls of the design share their one-pixel edges.
                const int across = std::min(row.left + row.width, other.left + other.width) - std::max(row.left, other.left);
                const int down = std::min(row.top + row.height, other.top + other.height) - std::max(row.top, other.top);
                EXPECT_FALSE(across > 1 && down > 1) << row.name << " and " << other.name << " overlap";
            }
        }
    }
}

} // namespace
} // namespace pagewick::e2e
