/*
 * Stands in for the platform's dialogs, questions, message boxes and program launches during a
 * script run. Each dialog or question first records what it was shown in dialogs, boxes or
 * questions. It then takes the front answer from its own queue, and each answer carries the script
 * line that queued it. A dialog whose queue is empty is reported through fail_. unusedAnswer finds
 * the earliest-queued answer that no dialog took. Shell opens and program starts are recorded in
 * opened, and a shell open fails only when a failure is queued.
 */
#include "drive/scripted_platform.h"

#include <QCoreApplication>
#include <QPrinter>

namespace pagewick::drive {

template <class T> T ScriptedPlatform::next(std::deque<Answer<T>>& queue, const char* dialog) {
    // For example, a font dialog with nothing queued reports "the font dialog ran with no answer
    // queued".
    if (queue.empty())
        fail_(std::string("the ") + dialog + " ran with no answer queued");
    // Answers are used in the order they were queued, so two queued open answers serve the first
    // and second open dialogs in turn.
    T value = std::move(queue.front().value);
    queue.pop_front();
    return value;
}

std::optional<std::pair<int, std::string>> ScriptedPlatform::unusedAnswer() const {
    std::optional<std::pair<int, std::string>> first;
    auto consider = [&](const auto& queue, const char* kind) {
        if (!queue.empty() && (!first || queue.front().line < first->first))
            first = {queue.front().line, kind};
    };
    consider(openAnswers, "open");
    consider(saveAnswers, "save");
    consider(colourAnswers, "color");
    consider(fontAnswers, "font");
    consider(printSetupAnswers, "printsetup");
    consider(printAnswers, "print");
    consider(askAnswers, "ask");
    consider(recoverAnswers, "recover");
    consider(changedAnswers, "changed");
    consider(binaryAnswers, "binary");
    consider(shellFailures, "shell");
    return first;
}

namespace {

QString dialogRun(const char* kind, const FileDialogState& dialog, const QString& fileName) {
    // The record has the form "KIND type=N title=T file=F". The two-argument arg fills %3 and %4
    // together, and open passes an empty name, so its record ends in "file=".
    return QStringLiteral("%1 type=%2 title=%3 file=%4")
        .arg(QLatin1String(kind))
        .arg(dialog.selectedType)
        .arg(dialog.title, fileName);
}

} // namespace

std::optional<QString> ScriptedPlatform::runOpenDialog(FileDialogState& dialog) {
    dialogs << dialogRun("open", dialog, {});
    return next(openAnswers, "open dialog");
}

std::optional<QString> ScriptedPlatform::runSaveDialog(FileDialogState& dialog, const QString& fileName) {
    dialogs << dialogRun("save", dialog, fileName);
    return next(saveAnswers, "save dialog");
}

std::optional<int> ScriptedPlatform::runColourDialog(int startColour) {
    dialogs << QStringLiteral("color start=%1").arg(startColour);
    return next(colourAnswers, "color dialog");
}

std::optional<FontChoice> ScriptedPlatform::runFontDialog(const FontChoice& start) {
    QString run =
        QStringLiteral("font start=%1 %2 %3").arg(start.name).arg(start.pointSize).arg(start.colour);
    if (start.bold)
        run += QStringLiteral(" bold");
    if (start.italic)
        run += QStringLiteral(" italic");
    dialogs << run;
    return next(fontAnswers, "font dialog");
}

bool ScriptedPlatform::runPrinterSetupDialog(QPrinter&) {
    return next(printSetupAnswers, "printer-setup dialog");
}

bool ScriptedPlatform::runPrintDialog(QPrinter& printer, const QString&) {
    const auto file = next(printAnswers, "print dialog");
    // An empty answer means the dialog was cancelled. Otherwise the print goes to a PDF file at
    // the queued path.
    if (!file)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*file);
    return true;
}

void ScriptedPlatform::showError(const QString& text) {
    // Uses the application's name as the caption, so errors share the "CAPTION: TEXT" form of
    // showMessage.
    boxes << QCoreApplication::applicationName() + QStringLiteral(": ") + text;
}

void ScriptedPlatform::showMessage(const QString& caption, const QString& text) {
    boxes << caption + QStringLiteral(": ") + text;
}

UnsavedAnswer ScriptedPlatform::askUnsaved(const QString& question) {
    questions << question;
    return next(askAnswers, "question about unsaved text");
}

RecoverAnswer ScriptedPlatform::askRecover(const QString& question) {
    questions << question;
    return next(recoverAnswers, "question about a recovery copy");
}

bool ScriptedPlatform::askChanged(ChangedQuestion kind, const QString& question) {
    questions << question;
    const auto [answers, yes] = next(changedAnswers, "question about a file changed elsewhere");
    // Each changed answer also names the kind of question it was queued for. Using an overwrite
    // answer on a reload question, or the reverse, fails even though a yes/no value is present.
    if (answers != kind)
        fail_(kind == ChangedQuestion::Overwrite
                  ? "the question whether to overwrite took an answer of reload or keep"
                  : "the question whether to reload took an answer of overwrite or cancel");
    return yes;
}

bool ScriptedPlatform::askOpenBinary(const QString& question) {
    questions << question;
    return next(binaryAnswers, "question before opening a file that is not text");
}

bool ScriptedPlatform::shellOpen(const QString& path) {
    opened << path;
    // This queue holds only failures. Each queued entry makes one open return false, and with none
    // queued every open succeeds. The path is recorded either way.
    if (shellFailures.empty())
        return true;
    shellFailures.pop_front();
    return false;
}

// The page check is the build's own and runs for real; the tutorial is only asked for.
QString ScriptedPlatform::ownProgram(const QString& name) const {
    // Only kCheckProgram maps to a built executable; any other name gets an empty string.
    return name == QLatin1String(kCheckProgram) ? QStringLiteral(PAGEWICK_CHECK_PROGRAM) : QString();
}

void ScriptedPlatform::startProgram(const QString& name) {
    // Nothing is started; the name is only recorded in opened, beside the shell opens.
    opened << name;
}

} // namespace pagewick::drive
