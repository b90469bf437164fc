#pragma once

// The main window's own look, whatever the desktop's theme: Qt's Fusion style with a palette of the
// design's colours (silver faces, white fields, black text, a navy highlight). The dialogs of the
// platform (open, save, colour, font, print, message boxes) keep the desktop's look.

#include <QIcon>
#include <QPalette>

class QApplication;

namespace pagewick {

// The caption of the main window. The window's title adds the document's name to it; printed pages
// carry the caption alone.
inline constexpr char kWindowCaption[] = "Halvorn Software's Scrivly Version 2.4";

// The design's colours as a palette: every role of every colour group.
QPalette designPalette();

// From now on, every main window of the application gets the design's palette and the Fusion style
// when it is first shown, and so do its panels, controls, menus and drop-down lists, whenever they are
// made. Windows of other kinds (dialogs) are left to the desktop.
void dressMainWindows(QApplication& application);

// The window icon at every size a desktop asks for.
QIcon windowIcon();

} // namespace pagewick
