#pragma once

#include "platform/platform.h"

#include <QStringList>

namespace pagewick {

// The desktop with no person at it: every dialog and the unsaved-text question are cancelled, and
// every box and dialog run is written down in `boxes` in the order it came: an error as its text, a
// message as "CAPTION: TEXT", a file dialog as "dialog open|save".
class RecordingPlatform : public Platform {
public:
    QStringList boxes;

    std::optional<QString> runOpenDialog(FileDialogState&) override { return recordDialog("open"); }
    std::optional<QString> runSaveDialog(FileDialogState&, const QString&) override {
        return recordDialog("save");
    }
    std::optional<int> runColourDialog(int) override { return std::nullopt; }
    std::optional<FontChoice> runFontDialog(const FontChoice&) override { return std::nullopt; }
    bool runPrinterSetupDialog(QPrinter&) override { return false; }
    bool runPrintDialog(QPrinter&, const QString&) override { return false; }
    void showError(const QString& text) override { boxes.append(text); }
    void showMessage(const QString& caption, const QString& text) override {
        boxes.append(caption + QStringLiteral(": ") + text);
    }
    UnsavedAnswer askUnsaved() override { return UnsavedAnswer::Cancel; }
    void shellOpen(const QString&) override {}
    void startProgram(const QString&) override {}

private:
    std::optional<QString> recordDialog(const char* kind) {
        boxes.append(QStringLiteral("dialog ") + QLatin1String(kind));
        return std::nullopt;
    }
};

} // namespace pagewick
