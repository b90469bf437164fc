#pragma once

// What every page and panel of the window is built with: the control registry, the command wrapper,
// the document, the desktop's dialogs and the settings stores. A page declares its controls as a
// table, builds them through its context, resolves the controls its handlers use, and connects them.

#include "document/file_commands.h"
#include "ui/kit/command.h"
#include "ui/kit/controls.h"

#include <QSize>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class QWidget;

namespace pagewick {

class LineEdit;
class MainText;
class Recovery;
class SettingsStore;
struct SharedDialogs;

struct PageContext {
    ControlRegistry& controls;
    const Commands& commands;
    Platform& platform;
    MainText& text;
    FileCommands& files;
    SharedDialogs& dialogs;
    SettingsStore& store;      // "set.ini" in memory
    SettingsStore& layoutCopy; // its copy, of which only the layout line counts
    QWidget& clientArea;       // the parent of rows that name none
    QWidget& window;

    // Builds a page's controls, parents before children; a row without a parent goes on the client area.
    void build(std::span<const ControlDecl> table) const;
    // Makes `ownWindow` a window of the editor's own beside the main window: it looks like the main window
    // (its font and palette), has the size given, is registered under `name` and holds the table's
    // controls, whose rows without a parent go on it.
    void buildWindow(QWidget& ownWindow, const char* name, QSize size,
                     std::span<const ControlDecl> table) const;

    // A control by its name and kind; a name that is missing or of another kind fails when the page is
    // built, never at a user's click.
    template <class T> T& get(const char* name) const { return *controls.get<T>(QString::fromUtf8(name)); }

    // Connects the handler to a click on each of the controls (a toolbar button and its menu item run
    // the same command).
    void onClick(std::initializer_list<const char*> names, const std::function<void()>& handler) const;
    void onClick(const char* name, const std::function<void()>& handler) const { onClick({name}, handler); }
    void onDoubleClick(const char* name, const std::function<void()>& handler) const;

    // Runs the shared open dialog, with the file type selected for this run, and puts the chosen path into
    // the field; a cancelled dialog leaves the field as it is.
    void pickFile(LineEdit& field, std::optional<OpenType> type = std::nullopt) const;
    // Has the desktop show the file; throws noProgramToShow when it has no program for it.
    void showInShell(const QString& path) const;

    // A double-click on the field picks a file into it.
    void pickFileOnDoubleClick(const char* field, std::optional<OpenType> type = std::nullopt) const;
};

// A page or panel of the window: it owns the handlers of its controls for the window's lifetime.
class Page {
public:
    virtual ~Page() = default;

    // Before the window closes: asks about the page's own unsaved text, as the main text is asked
    // about. False when the close must stop.
    virtual bool mayClose() { return true; }
    // Hands the page's own text areas to the keeper of unsaved-text copies.
    virtual void keepForRecovery(Recovery&) {}
};

} // namespace pagewick
