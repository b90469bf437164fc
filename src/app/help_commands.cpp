/*
 * Wires the help-related controls: clicks open the help page, the what's-new page or the tutorial
 * through the platform's shell open, and one click shows the about panel. The Button85 and
 * Button86 handlers first hide the prompt panel Panel52. Every handler keeps a reference to the
 * Platform that commands.platform() returns, and some also keep `this`, so both must outlive the
 * registered handlers.
 */
#include "app/help_commands.h"

#include "settings/set_ini_lines.h"
#include "ui/layouts.h"

#include <QWidget>

namespace pagewick {

namespace {

constexpr char kHelpPage[] = "help.htm";
constexpr char kWhatsNewPage[] = "New.html";
constexpr char kTutorialProgram[] = "qst.exe";

} // namespace

HelpCommands::HelpCommands(ControlRegistry& controls, const Commands& commands, const SettingsStore& store)
    : controls_(controls), store_(store) {
    Platform& platform = commands.platform();
    // Captures the platform by reference, so every copy of `open` in the handlers depends on that
    // Platform staying alive.
    auto open = [&platform](const char* path) { platform.shellOpen(QString::fromUtf8(path)); };
    // The panel is looked up on each click, not once in the constructor.
    auto hidePrompt = [this] { controls_.get<QWidget>(QStringLiteral("Panel52"))->hide(); };
    for (const char* name : {"BitBtn18", "Help2"})
        commands.onClick(QString::fromUtf8(name), [open] { open(kHelpPage); });
    commands.onClick(QStringLiteral("About2"), [this] { About2Click(); });
    commands.onClick(QStringLiteral("Quickstart1"), [open] { open(kTutorialProgram); });
    for (const char* name : {"WhatNewin241", "Button90"})
        commands.onClick(QString::fromUtf8(name), [open] { open(kWhatsNewPage); });
    // Hides the prompt before starting the tutorial program.
    commands.onClick(QStringLiteral("Button85"), [open, hidePrompt] {
        hidePrompt();
        open(kTutorialProgram);
    });
    commands.onClick(QStringLiteral("Button86"), hidePrompt);
}

void HelpCommands::About2Click() {
    auto* about = controls_.get<QWidget>(QStringLiteral("Panel6"));
    // Moves the panel only when the stored layout name matches a known layout; otherwise it is
    // shown wherever it already is.
    if (const auto layout = layoutNamed(store_.line(setini::kLayout))) {
        const LayoutGeometry& geometry = geometryOf(*layout);
        about->move(geometry.aboutLeft, geometry.aboutTop);
    }
    about->show();
}

} // namespace pagewick
