/*
 * Wires the help, tutorial and About commands and builds the navy tutorial prompt, which starts
 * hidden. Menu items and buttons, looked up by name, either open help pages in the shell or start
 * the tutorial program. The prompt's buttons hide the prompt before they do anything else. The
 * About panel has its picture painted once, at construction, and is moved to the stored layout's
 * position each time it is shown.
 */
#include "ui/pages/help_commands.h"

#include "settings/set_ini_lines.h"
#include "settings/settings_store.h"
#include "ui/kit/layouts.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace pagewick {

namespace {

constexpr char kHelpPage[] = "help.htm";
constexpr char kWhatsNewPage[] = "New.html";

// The About picture fills its panel inside a black margin as wide as the picture control's inset; the
// picture control shows the top of the same picture over it.
constexpr char kAboutPanelPicture[] = ":/artwork/about_panel.png";
constexpr int kAboutMargin = 7;

// Paints at the screen's pixel density. For example, a 300 by 200 panel at density 2 gets a 600 by
// 400 pixmap, and the picture is scaled into the 286 by 186 logical area at (7, 7), inside a
// 7-pixel black border.
void showPictureOnFace(Panel& about) {
    const qreal density = qApp->devicePixelRatio();
    const QSize inside = about.size() - QSize(2 * kAboutMargin, 2 * kAboutMargin);
    QPixmap face(about.size() * density);
    face.setDevicePixelRatio(density);
    face.fill(Qt::black);
    QPainter painter(&face);
    painter.drawPixmap(QPoint(kAboutMargin, kAboutMargin),
                       QIcon(QString::fromUtf8(kAboutPanelPicture)).pixmap(inside, density));
    // The painter is ended before the pixmap is handed to the brush as its texture.
    painter.end();
    // The panel stays black; the picture is its face.
    QPalette palette = about.palette();
    palette.setBrush(QPalette::Window, QBrush(palette.color(QPalette::Window), face));
    about.setPalette(palette);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    // The tutorial prompt, shown after the first-run setup.
    rows::panel("Panel52", "", {8, 24, 369, 81}).withColour(colours::kNavy).hidden(),
    rows::label("Label4", "Panel52", {8, 8, 353, 33},
                "Would you like to view the \"Quickstart\" or the \"What's New\" Tutorial?")
        .withTextColour(colours::kWhite),
    rows::button("Button85", "Panel52", {8, 48, 89, 25}, "Quickstart"),
    rows::button("Button90", "Panel52", {104, 48, 153, 25}, "What's New in 2.4?"),
    rows::button("Button86", "Panel52", {264, 48, 89, 25}, "None"),
};
// clang-format on

} // namespace

HelpCommands::HelpCommands(const PageContext& page) {
    page.build(kControls);
    Platform& platform = page.platform;
    auto open = [&page](const char* path) { page.showInShell(QString::fromUtf8(path)); };
    auto startTutorial = [&platform] { platform.startProgram(QString::fromUtf8(kTutorialProgram)); };
    auto& prompt = page.get<QWidget>("Panel52");

    // Each list of names shares one handler, so the menu item and the button do the same thing.
    page.onClick({"BitBtn18", "Help2"}, [open] { open(kHelpPage); });
    page.onClick({"WhatNewin241", "Button90"}, [open] { open(kWhatsNewPage); });
    page.onClick("Quickstart1", startTutorial);
    // The prompt is hidden before the tutorial starts.
    page.onClick("Button85", [&prompt, startTutorial] {
        prompt.hide();
        startTutorial();
    });
    page.onClick("Button86", [&prompt] { prompt.hide(); });

    auto& about = page.get<Panel>("Panel6");
    showPictureOnFace(about);
    const SettingsStore& store = page.store;
    page.onClick("About2", [&about, &store] {
        // If the stored layout line names no known layout, the panel keeps its last position and
        // is still shown.
        if (const auto layout = layoutNamed(store.line(setini::kLayout))) {
            const LayoutGeometry& geometry = geometryOf(*layout);
            about.move(geometry.aboutLeft, geometry.aboutTop);
        }
        about.show();
    });
}

} // namespace pagewick
