#pragma once

#include "platform/platform.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace pagewick::drive {

// The desktop as a script sees it: every dialog and question takes the next queued answer of its
// kind, and every box, shell request and dialog run is recorded for `show`.
class ScriptedPlatform : public Platform {
public:
    // Called when a dialog runs with no answer queued; it does not return.
    using Failure = std::function<void(const std::string& what)>;
    explicit ScriptedPlatform(Failure fail) : fail_(std::move(fail)) {}

    template <class T> struct Answer {
        T value;
        int line; // the script line that queued it
    };

    std::deque<Answer<std::optional<QString>>> openAnswers, saveAnswers, printAnswers;
    std::deque<Answer<std::optional<int>>> colourAnswers;
    std::deque<Answer<std::optional<FontChoice>>> fontAnswers;
    std::deque<Answer<bool>> printSetupAnswers;
    std::deque<Answer<UnsavedAnswer>> askAnswers;
    std::deque<Answer<RecoverAnswer>> recoverAnswers;
    std::deque<Answer<std::pair<ChangedQuestion, bool>>> changedAnswers; // the question it answers, yes
    std::deque<Answer<bool>> binaryAnswers;
    std::deque<Answer<bool>> shellFailures; // each makes the next shell open fail

    // The first answer still queued, as its line and kind, if there is one.
    std::optional<std::pair<int, std::string>> unusedAnswer() const;

    QStringList boxes;     // "CAPTION: TEXT"
    QStringList opened;    // paths handed to the shell
    QStringList questions; // the questions asked, in order
    // One entry per dialog run: "open|save type=N title=TEXT file=NAME", "color start=N",
    // "font start=NAME SIZE COLOR[ bold][ italic]".
    QStringList dialogs;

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
    template <class T> T next(std::deque<Answer<T>>& queue, const char* dialog);

    Failure fail_;
};

} // namespace pagewick::drive
