#pragma once

#include "platform/platform.h"

#include <QPointer>
#include <QWidget>

namespace pagewick {

// The desktop's own dialogs, message boxes and shell.
class DesktopPlatform : public Platform {
public:
    void setWindow(QWidget* window) { window_ = window; }

    std::optional<QString> runOpenDialog(FileDialogState& dialog) override;
    std::optional<QString> runSaveDialog(FileDialogState& dialog, const QString& fileName) override;
    std::optional<int> runColourDialog(int startColour) override;
    std::optional<FontChoice> runFontDialog(const FontChoice& start) override;
    bool runPrinterSetupDialog(QPrinter& printer) override;
    bool runPrintDialog(QPrinter& printer) override;
    void showError(const QString& text) override;
    void showMessage(const QString& caption, const QString& text) override;
    UnsavedAnswer askUnsaved(const QString& question) override;
    RecoverAnswer askRecover(const QString& question) override;
    bool askChanged(ChangedQuestion kind, const QString& question) override;
    bool askOpenBinary(const QString& question) override;
    bool shellOpen(const QString& path) override;
    void startProgram(const QString& path) override;

private:
    QPointer<QWidget> window_;
};

} // namespace pagewick
