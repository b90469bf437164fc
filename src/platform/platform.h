#pragma once

// The one seam between the editor and the desktop: dialogs, message boxes, the question before
// unsaved text is lost, the shell's "open" and the start of the editor's own programs. The editor runs
// on the desktop's implementation; the automation driver puts scripted answers in its place.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;

namespace pagewick {

struct FileType {
    QString label;
    QString pattern;
};

// The state of the shared open or save dialog that outlives one run of it.
struct FileDialogState {
    std::vector<FileType> types;
    int selectedType = 1; // counted from 1
    QString title;        // empty: the system's default title
    QString defaultExtension;
    // The folder of the document, where the dialog starts; empty for a document without a file, when
    // the dialog starts in the folder last used in any file dialog, else in the user's documents.
    QString folder;
};

struct FontChoice {
    QString name;
    int pointSize = 8;
    int colour = 0; // colour number
    bool bold = false;
    bool italic = false;

    bool operator==(const FontChoice&) const = default;
};

enum class UnsavedAnswer { Save, Discard, Cancel };
enum class RecoverAnswer { Restore, Discard, Later };
// The two questions about a file another program changed: Overwrite or Cancel before Save writes over
// it, Reload or Keep mine when the window becomes active again.
enum class ChangedQuestion { Overwrite, Reload };

// The names of the editor's own programs.
inline constexpr char kTutorialProgram[] = "qst.exe";     // the quick-start tutorial
inline constexpr char kCheckProgram[] = "pagewick-check"; // the page check

class Platform {
public:
    virtual ~Platform() = default;

    // The shared file dialogs. `fileName` is the name the dialog starts with. On confirmation they
    // return the chosen path and set dialog.selectedType to the type chosen in the dialog.
    virtual std::optional<QString> runOpenDialog(FileDialogState& dialog) = 0;
    virtual std::optional<QString> runSaveDialog(FileDialogState& dialog, const QString& fileName) = 0;
    virtual std::optional<int> runColourDialog(int startColour) = 0;
    virtual std::optional<FontChoice> runFontDialog(const FontChoice& start) = 0;
    virtual bool runPrinterSetupDialog(QPrinter& printer) = 0;
    // `folder` is the document's, where a file printed to is offered first; empty for a document
    // without a file.
    virtual bool runPrintDialog(QPrinter& printer, const QString& folder) = 0;

    // An error box captioned with the application title; the text ends with its full stop.
    virtual void showError(const QString& text) = 0;
    // A message box with an OK button.
    virtual void showMessage(const QString& caption, const QString& text) = 0;
    // Asked before text that has not been saved would be lost; the question names the text.
    virtual UnsavedAnswer askUnsaved(const QString& question) = 0;
    // Asked at start for each copy of unsaved text left by an editor that no longer runs.
    virtual RecoverAnswer askRecover(const QString& question) = 0;
    // Asked about a file another program changed: true to overwrite it (or to reload it), false to
    // cancel the save (or to keep the text as it is).
    virtual bool askChanged(ChangedQuestion kind, const QString& question) = 0;
    // Asked before a file that does not look like text is opened: true opens it.
    virtual bool askOpenBinary(const QString& question) = 0;
    // The shell's "open" on a path relative to the working directory: the desktop's handler for the
    // file's type shows it, whatever the file's mode; a user's file is never run. A web address (http,
    // https, ftp or mailto) goes to the desktop's handler for it. False when the desktop has no program
    // for it.
    virtual bool shellOpen(const QString& path) = 0;
    // Where one of the editor's own programs is, by its name: the one installed with the editor (the
    // build's when the editor runs from its build), never a file of the working folder. Empty for a name
    // the editor has no program of.
    virtual QString ownProgram(const QString& name) const = 0;
    // Starts one of the editor's own programs by its name, in the working directory; a name without a
    // program starts nothing.
    virtual void startProgram(const QString& name) = 0;
};

// Asks `question` about unsaved text: true when the text may go, because the answer was Save and `save`
// succeeded, or the answer was Discard; false on Cancel or a failed save.
inline bool mayDiscardAfterAsking(Platform& platform, const QString& question,
                                  const std::function<bool()>& save) {
    switch (platform.askUnsaved(question)) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace pagewick
