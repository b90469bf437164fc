// The window as it is drawn: pictures taken with `grab`, read back and checked at a few pixels. The
// window keeps its own colours under a dark desktop, "Colors" can be read, the toolbar glyphs are drawn
// pixel for pixel at normal and double density, the About picture fills its panel, and a window smaller
// than its layout scrolls to every region.

#include "drive_harness.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pagewick::e2e {
namespace {

// A folder after the first-run setup, so that start is a normal start.
class Look : public ::testing::Test {
protected:
    explicit Look(const std::string& layout = "640 x 480") {
        folder.write("set.ini", settingsWithLayout(layout));
    }

    // Runs the script at the given density (1 or 2 device pixels per pixel).
    DriveResult drive(const std::string& script, int density = 1) const {
        if (density == 1)
            return folder.drive(script);
        qputenv("QT_SCALE_FACTOR", QByteArray::number(density));
        DriveResult result = folder.drive(script);
        qunsetenv("QT_SCALE_FACTOR");
        return result;
    }

    QImage picture(const std::string& file) const {
        QImage image(QString::fromStdString(folder.path(file)));
        return image.convertToFormat(QImage::Format_ARGB32);
    }

    WorkFolder folder;
};

QImage artwork(const QString& file) {
    return QImage(QStringLiteral(PAGEWICK_ARTWORK "/") + file).convertToFormat(QImage::Format_ARGB32);
}

// The relative luminance and the contrast ratio of two colours, as the web's accessibility guidelines
// define them.
double luminance(const QColor& colour) {
    auto linear = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor fromNumber(long number) {
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

// The word-th number (counted from 0) of the value that `show` printed after "HEAD = ".
long shownNumber(const std::string& out, const std::string& head, int word = 0) {
    const std::size_t at = out.find(head + " = ");
    if (at == std::string::npos)
        throw std::runtime_error("no " + head + " in " + out);
    const QStringList words =
        QString::fromStdString(out.substr(at + head.size() + 3, out.find('\n', at) - at - head.size() - 3))
            .split(QLatin1Char(' '));
    return words.value(word).toLong();
}

// The colour number printed by `show font NAME`: "FONT" SIZE COLOUR [bold] [italic].
long shownFontColour(const std::string& out, const std::string& name) {
    const QRegularExpression pattern(
        QStringLiteral("font %1 = \".*\" \\d+ (\\d+)").arg(QString::fromStdString(name)));
    const auto match = pattern.match(QString::fromStdString(out));
    if (!match.hasMatch())
        throw std::runtime_error("no font of " + name + " in " + out);
    return match.captured(1).toLong();
}

// Where each named control of a sheet stands in the window, from the sheet of `window`.
std::map<std::string, QRect> placesInWindow(const std::string& sheet) {
    static const QRegularExpression pattern(QStringLiteral(R"(^( *)(\S+) \S+ (-?\d+) (-?\d+) (\d+) (\d+))"));
    std::map<std::string, QRect> places;
    std::vector<QPoint> origins; // of the controls holding the current row, by depth
    for (const QString& line : QString::fromStdString(sheet).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = pattern.match(line);
        if (!match.hasMatch())
            throw std::runtime_error("not a sheet row: " + line.toStdString());
        const auto depth = static_cast<std::size_t>(match.captured(1).size() / 2);
        origins.resize(depth);
        const QPoint origin = depth <= 1 ? QPoint() : origins.back();
        const QRect place(origin + QPoint(match.captured(3).toInt(), match.captured(4).toInt()),
                          QSize(match.captured(5).toInt(), match.captured(6).toInt()));
        places[match.captured(2).toStdString()] = place;
        origins.push_back(depth == 0 ? QPoint() : place.topLeft());
    }
    return places;
}

// A dark desktop changes nothing of the window: not the colours it reports, not a pixel of its picture,
// whether the desktop darkens before the window is made or while it shows.
TEST_F(Look, TheWindowKeepsItsColoursUnderADarkDesktop) {
    const std::string look =
        "click Panel6\nshow color window\nshow color Button12\nshow font Button12\nshow color "
        "Edit6\nshow font Edit6\n";
    const DriveResult expected =
        printed("color window = 12632256\ncolor Button12 = 12632256\nfont Button12 = "
                "\"MS Serif\" 8 0 bold\ncolor Edit6 = 16777215\nfont Edit6 = \"MS Sans "
                "Serif\" 8 0\n");
    EXPECT_EQ(drive("start\n" + look + "grab window light.png\n"), expected);
    EXPECT_EQ(drive("desktop dark\nstart\n" + look + "grab window dark.png\n"), expected);
    EXPECT_EQ(drive("start\ndesktop dark\n" + look + "grab window darkened.png\n"), expected);

    const QImage light = picture("light.png");
    ASSERT_FALSE(light.isNull());
    EXPECT_TRUE(picture("dark.png") == light);
    EXPECT_TRUE(picture("darkened.png") == light);
    // A button's face is light grey from top to bottom.
    ASSERT_EQ(drive("start\nclick Panel6\ndesktop dark\ngrab Button12 button.png\n"), printed(""));
    const QImage button = picture("button.png");
    for (int y = 2; y < button.height() - 2; ++y) {
        const QColor face = button.pixelColor(3, y);
        EXPECT_TRUE(face.red() == face.green() && face.green() == face.blue() && face.red() >= 0xC0) << y;
    }
}

// The pale yellow caption of "Colors" stands on a face dark enough to read it: a contrast of at least
// 4.5 to 1, both by the colours the button has and by every pixel of its face.
TEST_F(Look, TheColorsCaptionCanBeRead) {
    const DriveResult result =
        drive("start\nshow color Button63\nshow font Button63\ngrab Button63 colors.png\n");
    ASSERT_EQ(result.exitCode, 0);
    const QColor face = fromNumber(shownNumber(result.out, "color Button63"));
    const QColor caption = fromNumber(shownFontColour(result.out, "Button63"));
    EXPECT_EQ(caption, QColor(0xFF, 0xFF, 0x80));
    ASSERT_DOUBLE_EQ(contrast(Qt::white, Qt::black), 21.0);
    EXPECT_GE(contrast(face, caption), 4.5);

    // The face's pixels are those that are far bluer than the caption's; its lightest sets the contrast.
    const QImage button = picture("colors.png");
    double lowest = 21;
    int facePixels = 0;
    for (int y = 2; y < button.height() - 2; ++y)
        for (int x = 2; x < button.width() - 2; ++x)
            if (const QColor pixel = button.pixelColor(x, y); pixel.blue() - pixel.red() > 60) {
                lowest = std::min(lowest, contrast(pixel, caption));
                ++facePixels;
            }
    EXPECT_GT(facePixels, button.width() * button.height() / 2);
    EXPECT_GE(lowest, 4.5);
}

// Each toolbar glyph is drawn at its own size, from the picture made for the density: every opaque
// pixel of the picture stands unchanged somewhere on the button.
TEST_F(Look, ToolbarGlyphsAreDrawnPixelForPixel) {
    const std::pair<const char*, const char*> kButtons[] = {
        {"BitBtn6", "new"},
        {"BitBtn1", "open"},
        {"BitBtn2", "save"},
        {"BitBtn3", "cut"},
        {"BitBtn4", "copy"},
        {"BitBtn5", "paste"},
        {"BitBtn16", "printer_setup"},
        {"BitBtn17", "print"},
        {"BitBtn7", "second_text_area"},
        {"BitBtn8", "open_text_area_2"},
        {"BitBtn14", "find_line"},
        {"BitBtn18", "help"},
        {"BitBtn9", "open_in_browser"},
    };
    for (const int density : {1, 2}) {
        std::string script = "start\nclick Panel6\n";
        for (const auto& [button, glyph] : kButtons)
            script += std::string("grab ") + button + " " + button + ".png\n";
        ASSERT_EQ(drive(script, density), printed(""));
        for (const auto& [button, glyph] : kButtons) {
            SCOPED_TRACE(std::string(button) + " at density " + std::to_string(density));
            const QImage drawn = picture(std::string(button) + ".png");
            const QImage made = artwork(QString::fromUtf8(glyph) +
                                        (density == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
            ASSERT_EQ(made.size(), QSize(20 * density, 20 * density));
            bool found = false;
            for (int top = 0; !found && top + made.height() <= drawn.height(); ++top)
                for (int left = 0; !found && left + made.width() <= drawn.width(); ++left) {
                    bool same = true;
                    for (int y = 0; same && y < made.height(); ++y)
                        for (int x = 0; same && x < made.width(); ++x)
                            same = qAlpha(made.pixel(x, y)) != 255 ||
                                   made.pixel(x, y) == drawn.pixel(left + x, top + y);
                    found = same;
                }
            EXPECT_TRUE(found);
        }
    }
}

// The About picture fills the black square inside a margin as wide as the picture control's inset, with
// no black band under the picture control, at both densities.
TEST_F(Look, TheAboutPictureFillsItsPanel) {
    for (const int density : {1, 2}) {
        SCOPED_TRACE("density " + std::to_string(density));
        ASSERT_EQ(drive("start\ngrab Panel6 about.png\n", density), printed(""));
        const QImage panel = picture("about.png");
        const QImage made =
            artwork(density == 2 ? QStringLiteral("about_panel@2x.png") : QStringLiteral("about_panel.png"));
        const int margin = 7 * density;
        ASSERT_EQ(panel.size(), QSize(337 * density, 337 * density));
        ASSERT_EQ(made.size(), QSize(321 * density, 323 * density));
        EXPECT_TRUE(panel.copy(margin, margin, made.width(), made.height()) == made);
        EXPECT_EQ(panel.pixelColor(margin / 2, panel.height() / 2), QColor(Qt::black));
        // Below the picture control (7 + 201 pixels down) the panel shows picture, not black.
        int black = 0, all = 0;
        for (int y = (7 + 201) * density; y < panel.height() - margin; ++y)
            for (int x = margin; x < panel.width() - margin; ++x, ++all)
                black += panel.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_LT(black, all / 4);
    }
}

class SmallWindow : public Look {
protected:
    SmallWindow() : Look("1024 x 768") {}
};

// A window smaller than its layout scrolls, so that the tag toolbar and the tab pages can be reached:
// scrolled to the top left corner of a region, that corner shows in the window, and so does the bottom
// right corner when scrolled to it. A window that holds its layout does not scroll.
TEST_F(SmallWindow, ScrollsToEveryRegion) {
    const char* const kRegions[] = {"Panel4", "Memo1", "Panel1", "PageControl1"};
    std::string script = "start\nclick Panel6\n";
    for (const char* region : kRegions)
        script += std::string("show bounds ") + region + "\n";
    const DriveResult bounds = drive(script);
    ASSERT_EQ(bounds.exitCode, 0) << bounds.err;

    script += "resize window 640 400\nshow scroll window\n";
    std::map<std::string, QRect> places; // in the client area
    for (const char* region : kRegions) {
        const std::string head = std::string("bounds ") + region;
        const QRect place(shownNumber(bounds.out, head, 0), shownNumber(bounds.out, head, 1),
                          shownNumber(bounds.out, head, 2), shownNumber(bounds.out, head, 3));
        places[region] = place;
        script += "scroll window " + std::to_string(place.left()) + " " + std::to_string(place.top()) +
                  "\nsheet window " + region + "-start.sheet\n";
        if (std::string(region) == "PageControl1")
            script += "grab window pages.png\n";
        script += "scroll window " + std::to_string(place.right()) + " " + std::to_string(place.bottom()) +
                  "\nsheet window " + region + "-end.sheet\n";
    }
    const DriveResult result = drive(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_GT(shownNumber(result.out, "scroll window", 2), 0);
    EXPECT_GT(shownNumber(result.out, "scroll window", 3), 0);
    EXPECT_EQ(result.out.substr(result.out.find("scroll window = "), 20), "scroll window = 0 0 ");

    const QRect window(0, 0, 640, 400);
    for (const char* region : kRegions) {
        SCOPED_TRACE(region);
        const auto atStart = placesInWindow(folder.read(std::string(region) + "-start.sheet"));
        const auto atEnd = placesInWindow(folder.read(std::string(region) + "-end.sheet"));
        EXPECT_TRUE(window.contains(atStart.at(region).topLeft()));
        EXPECT_TRUE(window.contains(atEnd.at(region).bottomRight()));
        EXPECT_EQ(atStart.at(region).size(), places[region].size());
    }
    // The tab pages are in the picture, with the HTML page's "Picture" button: its grey face left of its
    // caption.
    const QRect button = placesInWindow(folder.read("PageControl1-start.sheet")).at("Button10");
    ASSERT_TRUE(window.contains(button));
    const QColor face = picture("pages.png").pixelColor(button.left() + 3, button.center().y());
    EXPECT_TRUE(face.red() == face.blue() && face.red() >= 0xC0);
}

TEST_F(Look, AWindowThatHoldsItsLayoutDoesNotScroll) {
    EXPECT_EQ(drive("start\nshow scroll window\nresize window 640 460\nshow scroll window\n"),
              printed("scroll window = 0 0 0 0\nscroll window = 0 0 0 0\n"));
}

} // namespace
} // namespace pagewick::e2e
