#pragma once

#include "document/text_file.h"
#include "platform/platform.h"
#include "text/codec.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pagewick {

class MainText;

// The file types of the shared open dialog and of the save dialog, as the dialogs count them (from 1).
enum class OpenType { Html = 1, Htm, Hta, Text, Jpg, Gif, Wave, Icon, All };
enum class SaveType { Html = 1, Htm, Text, Hta, All };

// The shared open dialog with its file types, and the save dialog.
FileDialogState openDialogDesign();
FileDialogState saveDialogDesign();

// Whether the text is the HTML-application page: its sixth line is exactly the caption setting.
bool isApplicationPage(const MainText& text);

// New, Open, Save and Save As on the main text area, with the document's file name and encoding.
class FileCommands {
public:
    FileCommands(MainText& text, Platform& platform, FileDialogState& openDialog, FileDialogState& saveDialog)
        : text_(text), platform_(platform), openDialog_(openDialog), saveDialog_(saveDialog) {}

    void newDocument();
    void open();
    // Opens the file as Open does once its dialog is confirmed, after the unsaved-text question; a
    // file that cannot be read throws cannotOpenFile.
    void openFile(const QString& path);
    // Both return false when the user cancelled; a failed write throws cannotCreateFile.
    bool save();
    bool saveAs();

    // Before text that changed since the last New, Open or save is lost: asks Save, Discard or
    // Cancel. False when the command must stop (cancelled, or the save was cancelled).
    bool mayDiscard();
    // Whether the text changed since the last New, Open or save: what mayDiscard asks about.
    bool hasUnsavedText() const;

    // When the window becomes active again: a file that another program changed is read again, at
    // once when the text has no unsaved changes, otherwise if the user says so.
    void reloadIfChangedElsewhere();

    // Puts back unsaved text found after a crash: it becomes the text, with unsaved changes, of the file
    // it was written for, as that file was when it was opened or saved.
    void restore(const QString& fileName, Encoding encoding, const FileStamp& stamp, const QString& text);

    // Runs the open dialog, with the given file type selected for this run, and returns the chosen
    // path; the dialog goes back to its first type afterwards.
    std::optional<QString> pickFile(std::optional<OpenType> fileType = std::nullopt);

    Encoding encoding() const { return encoding_; }
    // The file the document was last opened from or saved to; empty for a new document.
    const QString& fileName() const { return fileName_; }
    const FileStamp& stamp() const { return stamp_; }

    // Called with the path of every file the document is opened from or saved to.
    void onFileUsed(std::function<void(const QString& path)> listener) {
        fileUsed_.push_back(std::move(listener));
    }
    // Called after New, and after every open and save: the document's text, file name, encoding or
    // saved file may have changed.
    void onDocumentChanged(std::function<void()> listener) {
        documentChanged_.push_back(std::move(listener));
    }

private:
    void load(const QString& path);
    void write(const QString& path);
    void used(const QString& path) const;
    void changed() const;
    void setDocument(const QString& fileName, Encoding encoding);
    void selectApplicationTypeIfNeeded();

    MainText& text_;
    Platform& platform_;
    FileDialogState& openDialog_;
    FileDialogState& saveDialog_;
    QString fileName_;
    Encoding encoding_ = Encoding::Utf8;
    FileStamp stamp_;       // the file as it was last opened or saved
    FileStamp keptAgainst_; // the changed file the user chose to keep their text against
    bool busy_ = false;     // a file command is running
    std::vector<std::function<void(const QString&)>> fileUsed_;
    std::vector<std::function<void()>> documentChanged_;
};

} // namespace pagewick
