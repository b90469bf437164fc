/*
 * Builds the main window's menu bar from one table, read top to bottom. Each row is added under a
 * parent found by its name in the control registry, and the new menu, submenu or action is
 * registered there under the row's own name. A parent must therefore come before its entries.
 * Other code reaches the items by these names, to connect commands or set check marks.
 */
#include "app/main_window.h"

#include <QMenu>
#include <QMenuBar>

namespace pagewick {

namespace {

// One row per menu entry in menu order. A row whose parent is empty is a top-level menu; a row
// with an empty name is a separator; a row that later rows name as their parent is a submenu. A
// caption's "&" marks the letter that chooses the entry with Alt (or alone while its menu is open);
// each letter is used once within its menu.
struct MenuDecl {
    // The key the built menu or action is registered under in controls_; later rows use it as
    // their parent.
    const char* name;
    const char* caption;
    // The parent must be an earlier row that became a menu, because buildMenu looks it up as a
    // QMenu while it builds; a row that comes later would not be registered yet.
    const char* parent;
    bool checkable = false;
    // Only plain items use this, and QAction ignores setChecked unless the action is checkable.
    bool checked = false;
    bool submenu = false; // a submenu whose entries are made while the program runs
};

// Row order is build order, so it sets both the order of the entries and the order in which names
// get registered.
constexpr MenuDecl kMenu[] = {
    {"File1", "&File", ""},
    {"New1", "&New", "File1"},
    {"Open1", "&Open", "File1"},
    {"Save1", "&Save", "File1"},
    {"SaveAs1", "Save &As", "File1"},
    {"", "", "File1"},
    {"PrinterSetup1", "Printer Set&up", "File1"},
    {"Print1", "&Print", "File1"},
    {"", "", "File1"},
    {"Exit1", "E&xit", "File1"},
    {"", "", "File1"},
    {"Recentfiles1", "&Recent files", "File1", false, false, true},

    {"Edit20", "&Edit", ""},
    {"Cut1", "Cu&t", "Edit20"},
    {"Copy1", "&Copy", "Edit20"},
    {"Paste1", "&Paste", "Edit20"},
    {"Undo1", "&Undo", "Edit20"},
    {"Redo1", "&Redo", "Edit20"},
    {"SelectAll1", "Select &All", "Edit20"},
    {"", "", "Edit20"},
    {"Find1", "&Find…", "Edit20"},
    {"Replace1", "R&eplace…", "Edit20"},
    {"GotoLine1", "&Go to Line…", "Edit20"},

    {"SecondWindow1", "&Text Area2", ""},
    {"Show1", "S&how/Hide", "SecondWindow1"},
    {"Open2", "&Open", "SecondWindow1"},
    {"Save2", "&Save", "SecondWindow1"},

    {"Program1", "P&arts", ""},
    {"Help1", "&HTML", "Program1"},
    {"About1", "&Forms", "Program1"},
    {"Frames1", "F&rames / Sound", "Program1"},
    {"DHTML1", "&JScript", "Program1"},
    {"JScript1", "&DHTML(Scriptlets)", "Program1"},
    {"MouseOver1", "&OnMouseOver", "Program1"},
    {"Slidetext1", "&Slide text", "Program1"},
    {"Divs1", "D&ivs", "Program1"},
    {"Version1", "&Meta and Scroll", "Program1"},
    {"RemoteWindow1", "Remote &Window", "Program1"},
    {"HTA1", "HT&A", "Program1"},
    {"CopyandPaste1", "&Copy and Paste", "Program1"},

    {"Program2", "&Program", ""},
    {"Help2", "&Help", "Program2"},
    {"About2", "&About", "Program2"},
    {"Tutorial1", "&Tutorial", "Program2"},
    {"Quickstart1", "&Quickstart", "Tutorial1"},
    {"WhatNewin241", "&What's New in 2.4?", "Tutorial1"},
    {"Settings1", "&Settings", "Program2"},
    {"Textarea2", "Text area &color", "Settings1"},
    {"Text2", "&Font", "Settings1"},
    {"Wordwrap1", "&Wordwrap", "Settings1", true, true},
    {"Browser1", "&Browser", "Settings1"},
    {"", "", "Settings1"},
    {"N640x480pixels1", "&640 x 480 pixels", "Settings1", true, true},
    {"N800x600pixels1", "&800 x 600 pixels", "Settings1", true},
    {"N1024x768pixels1", "&1024 x 768 pixels", "Settings1", true},
    {"FitWindow1", "Fit wi&ndow", "Settings1", true},
    {"", "", "Settings1"},
    {"MovePanels1", "&Move Panels", "Settings1"},
    {"Left51", "&Left +5", "MovePanels1"},
    {"Right5", "&Right +5", "MovePanels1"},
    {"CutandPasteforme1", "Cut and &Paste for me", "Settings1", true},
    {"HighlightHTML1", "&Highlight HTML", "Settings1", true, true},
    {"StatusLine1", "S&tatus line", "Settings1", true, true},
    {"ZoomIn1", "Zoom &In", "Settings1"},
    {"ZoomOut1", "Zoom &Out", "Settings1"},
    {"ZoomReset1", "&Reset Zoom", "Settings1"},
    {"LineNumbers1", "&Line numbers", "Settings1", true},
    {"", "", "Program2"},
    {"Checkpage1", "&Check page", "Program2"},
    {"Livepreview1", "&Live preview", "Program2"},
};

// Linear scan of the whole table for each row; the non-empty name test stops a row with no name
// from matching the top-level rows. For example, a separator {"", "", "File1"} would otherwise
// match "File1", whose parent is also "".
bool isSubmenu(const MenuDecl& row) {
    if (row.submenu)
        return true;
    for (const auto& other : kMenu)
        if (*row.name && std::string_view(other.parent) == row.name)
            return true;
    return false;
}

} // namespace

// Separator rows never get a registry name, so no later row can name one as its parent.
void TForm1::buildMenu() {
    for (const auto& row : kMenu) {
        const QString caption = QString::fromUtf8(row.caption);
        if (!*row.parent) {
            // Top-level menus are registered as QMenu, so their entries' lookups succeed.
            auto* menu = menuBar()->addMenu(caption);
            controls_.add(QString::fromUtf8(row.name), menu);
            continue;
        }
        auto* parent = controls_.get<QMenu>(QString::fromUtf8(row.parent));
        if (!*row.name) {
            parent->addSeparator();
        } else if (isSubmenu(row)) {
            // For example, "Tutorial1" becomes a QMenu because "Quickstart1" names it.
            // "Recentfiles1" is made as an empty QMenu through its submenu flag.
            controls_.add(QString::fromUtf8(row.name), parent->addMenu(caption));
        } else {
            QAction* item = parent->addAction(caption);
            item->setCheckable(row.checkable);
            // For example, "Wordwrap1" (true, true) starts with a tick, while "N800x600pixels1"
            // (true) can be ticked but starts without one.
            item->setChecked(row.checked);
            controls_.add(QString::fromUtf8(row.name), item);
        }
    }
}

} // namespace pagewick
