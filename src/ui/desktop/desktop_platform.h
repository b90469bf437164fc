#pragma once

#include "platform/platform.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace pagewick {

// Where a file dialog starts: in the folder of the file it starts with, else in the document's folder,
// else in the folder last used in any file dialog, else in the user's documents folder.
QString startFolder(const FileDialogState& dialog, const QString& fileName, const QString& lastUsed);

// The desktop's own dialogs, message boxes and shell, and the editor's own programs where the program
// that runs the window found them.
class DesktopPlatform : public Platform {
public:
    // The editor's own programs: their paths by their names.
    explicit DesktopPlatform(std::map<QString, QString> ownPrograms = {})
        : ownPrograms_(std::move(ownPrograms)) {}
    void setWindow(QWidget* window) { window_ = window; }

    std::optional<QString> runOpenDialog(FileDialogState& dialog) override;
    std::optional<QString> runSaveDialog(FileDialogState& dialog, const QString& fileName) override;
    std::optional<int> runColourDialog(int startColour) override;
    std::optional<FontChoice> runFontDialog(const FontChoice& start) override;
    bool runPrinterSetupDialog(QPrinter& printer) override;
    bool runPrintDialog(QPrinter& printer, const QString& folder) override;
    void showError(const QString& text) override;
    void showMessage(const QString& caption, const QString& text) override;
    UnsavedAnswer askUnsaved(const QString& question) override;
    RecoverAnswer askRecover(const QString& question) override;
    bool askChanged(ChangedQuestion kind, const QString& question) override;
    bool askOpenBinary(const QString& question) override;
    bool shellOpen(const QString& path) override;
    QString ownProgram(const QString& name) const override;
    void startProgram(const QString& name) override;

private:
    QPointer<QWidget> window_;
    std::map<QString, QString> ownPrograms_;
};

} // namespace pagewick
