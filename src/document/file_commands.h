#pragma once

#include "text/codec.h"
#include "ui/platform.h"

#include <QString>

#include <optional>

namespace pagewick {

class LineEdit;
class MainText;

// The shared open dialog's file types, and the save dialog's.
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
    // Both return false when the user cancelled; a failed write throws cannotCreateFile.
    bool save();
    bool saveAs();

    // Before text that changed since the last New, Open or save is lost: asks Save, Discard or
    // Cancel. False when the command must stop (cancelled, or the save was cancelled).
    bool mayDiscard();

    // Runs the open dialog, with the given file type selected for this run, and puts the chosen
    // path into the field; the dialog goes back to its first type afterwards.
    void pickFile(LineEdit& field, std::optional<int> fileType = std::nullopt);

    Encoding encoding() const { return encoding_; }

private:
    void write(const QString& path);
    void selectApplicationTypeIfNeeded();

    MainText& text_;
    Platform& platform_;
    FileDialogState& openDialog_;
    FileDialogState& saveDialog_;
    QString fileName_;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace pagewick
