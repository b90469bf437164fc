#pragma once

#include "platform/platform.h"

#include <QHash>
#include <QStringList>

namespace pagewick {

// The desktop with no person at it: every dialog and question is cancelled (a recovery copy is kept for
// later), every shell open succeeds, and
// every box and dialog run is written down in `boxes` in the order it came: an error as its text, a
// message as "CAPTION: TEXT", a file dialog as "dialog open|save".
class RecordingPlatform : public Platform {
public:
    QStringList boxes;
    QHash<QString, QString>
        programs; // the editor's own programs by their names: none unless a test gives them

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
    UnsavedAnswer askUnsaved(const QString&) override { return UnsavedAnswer::Cancel; }
    RecoverAnswer askRecover(const QString&) override { return RecoverAnswer::Later; }
    bool askChanged(ChangedQuestion, const QString&) override { return false; }
    bool askOpenBinary(const QString&) override { return false; }
    bool shellOpen(const QString&) override { return true; }
    QString ownProgram(const QString& name) const override { return programs.value(name); }
    void startProgram(const QString&) override {}

private:
    std::optional<QString> recordDialog(const char* kind) {
        boxes.append(QStringLiteral("dialog ") + QLatin1String(kind));
        return std::nullopt;
    }
};

} // namespace pagewick
