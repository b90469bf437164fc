/*
 * Implements the platform's dialogs, message boxes and shell calls with Qt's standard dialogs and
 * desktop services; the dialogs and boxes are parented to the window given by setWindow. The open
 * and save dialogs share runFileDialog. It reads and updates the caller's FileDialogState, whose
 * chosen type is kept from one dialog to the next, and the last folder stored in UserSettings. The
 * print dialog uses the same start-folder rule by switching the working folder while it is
 * constructed. The multi-button questions go through ask, which maps the clicked button back to
 * its index.
 */
#include "ui/desktop/desktop_platform.h"

#include "ui/kit/controls.h"
#include "ui/kit/user_settings.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace pagewick {

namespace {

// Turns each file type into a Qt name filter, the label followed by the pattern in brackets: a
// type labelled HTML with pattern *.html gives "HTML (*.html)". The list keeps the order of
// dialog.types, so a filter's index is also its type's index.
QStringList nameFilters(const FileDialogState& dialog) {
    QStringList filters;
    for (const auto& type : dialog.types)
        filters << type.label + QStringLiteral(" (") + type.pattern + QLatin1Char(')');
    return filters;
}

// "*.html" names the extension "html"; a pattern such as "*" or "*hta" names none.
QString extensionOf(const QString& pattern) {
    // Only one leading star followed by a dot counts, so "*.tar.*", with two stars, names no
    // extension.
    if (pattern.startsWith(QLatin1String("*.")) && pattern.count(QLatin1Char('*')) == 1)
        return pattern.mid(2);
    return {};
}

constexpr char kLastFolderKey[] = "lastFolder";

std::optional<QString> runFileDialog(QWidget* parent, FileDialogState& dialog, QFileDialog::AcceptMode mode,
                                     const QString& fileName) {
    QFileDialog fileDialog(parent, dialog.title);
    fileDialog.setAcceptMode(mode);
    fileDialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
    const QStringList filters = nameFilters(dialog);
    fileDialog.setNameFilters(filters);
    // selectedType counts from 1 and is clamped into the list: with three filters, 0 picks the
    // first and 9 the third.
    const int index = std::clamp(dialog.selectedType, 1, static_cast<int>(filters.size())) - 1;
    // The default suffix is what the dialog appends to a typed name that has none. It is the
    // chosen type's extension when the pattern names one, otherwise the dialog's default
    // extension.
    auto suffixFor = [&](int typeIndex) {
        const QString extension = extensionOf(dialog.types[static_cast<std::size_t>(typeIndex)].pattern);
        return extension.isEmpty() ? dialog.defaultExtension : extension;
    };
    if (!filters.isEmpty()) {
        fileDialog.selectNameFilter(filters[index]);
        fileDialog.setDefaultSuffix(suffixFor(index));
    }
    // Picking another filter while the dialog is open changes the default suffix to match, so a
    // name typed after choosing a type gets that type's extension.
    QObject::connect(&fileDialog, &QFileDialog::filterSelected, &fileDialog, [&](const QString& filter) {
        const int chosen = static_cast<int>(filters.indexOf(filter));
        if (chosen >= 0)
            fileDialog.setDefaultSuffix(suffixFor(chosen));
    });
    // The dialog opens where the user's files are, never in the working folder unless they went there.
    UserSettings settings;
    fileDialog.setDirectory(
        startFolder(dialog, fileName, settings.value(QString::fromUtf8(kLastFolderKey)).toString()));
    // Only the bare name is preselected, because startFolder has already made the file's folder
    // the start folder.
    if (!fileName.isEmpty())
        fileDialog.selectFile(QFileInfo(fileName).fileName());
    // Cancel, or an accept with no file, leaves both the state and the saved folder untouched.
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The chosen filter is written back, counting from 1, so the next dialog on this state opens
    // with the same type.
    const int chosen = static_cast<int>(filters.indexOf(fileDialog.selectedNameFilter()));
    if (chosen >= 0)
        dialog.selectedType = chosen + 1;
    const QString path = fileDialog.selectedFiles().constFirst();
    // The folder of the accepted file becomes the last folder for every later file dialog and for
    // the print dialog.
    settings.setValue(QString::fromUtf8(kLastFolderKey), QFileInfo(path).absolutePath());
    return path;
}

// The font chooser with the colour of the text beside it.
class FontAndColourDialog : public QDialog {
public:
    // The non-native font dialog is embedded as a plain widget with its own buttons hidden, and
    // the OK, Cancel and colour buttons below it close or serve this dialog instead. colour_ holds
    // a colour number and changes only when the colour picker returns a valid colour.
    FontAndColourDialog(QWidget* parent, const FontChoice& start) : QDialog(parent), colour_(start.colour) {
        setWindowTitle(QStringLiteral("Font"));
        auto* layout = new QVBoxLayout(this);
        fonts_ = new QFontDialog(this);
        fonts_->setWindowFlags(Qt::Widget); // a part of this dialog, not a window of its own
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        QFont font(start.name, start.pointSize);
        font.setBold(start.bold);
        font.setItalic(start.italic);
        fonts_->setCurrentFont(font);
        layout->addWidget(fonts_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        colourButton_ = buttons->addButton(QStringLiteral("Colour..."), QDialogButtonBox::ActionRole);
        showColour();
        connect(colourButton_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(colourFromNumber(colour_), this);
            if (chosen.isValid()) {
                colour_ = numberFromColour(chosen);
                showColour();
            }
        });
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    // Reads the family, size, bold and italic back from the embedded font dialog; no other
    // attribute, such as underline, is carried into the choice.
    FontChoice choice() const {
        const QFont font = fonts_->currentFont();
        return {font.family(), font.pointSize(), colour_, font.bold(), font.italic()};
    }

private:
    // Shows the current colour as a 16 by 16 swatch on the colour button. It is called at start
    // and after each accepted pick.
    void showColour() {
        QPixmap swatch(16, 16);
        swatch.fill(colourFromNumber(colour_));
        colourButton_->setIcon(QIcon(swatch));
    }

    QFontDialog* fonts_;
    QPushButton* colourButton_;
    int colour_;
};

} // namespace

// The file's own folder is returned without a check that it exists. The document's folder and the
// last-used folder are skipped when they are empty or no longer a folder, and home is the last
// resort when the documents location is missing.
QString startFolder(const FileDialogState& dialog, const QString& fileName, const QString& lastUsed) {
    if (!fileName.isEmpty())
        return QFileInfo(fileName).absolutePath();
    for (const QString& folder : {dialog.folder, lastUsed})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::optional<QString> DesktopPlatform::runOpenDialog(FileDialogState& dialog) {
    return runFileDialog(window_, dialog, QFileDialog::AcceptOpen, {});
}

std::optional<QString> DesktopPlatform::runSaveDialog(FileDialogState& dialog, const QString& fileName) {
    return runFileDialog(window_, dialog, QFileDialog::AcceptSave, fileName);
}

std::optional<int> DesktopPlatform::runColourDialog(int startColour) {
    const QColor chosen = QColorDialog::getColor(colourFromNumber(startColour), window_);
    if (!chosen.isValid())
        return std::nullopt;
    return numberFromColour(chosen);
}

std::optional<FontChoice> DesktopPlatform::runFontDialog(const FontChoice& start) {
    FontAndColourDialog dialog(window_, start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

bool DesktopPlatform::runPrinterSetupDialog(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, window_);
    return dialog.exec() == QDialog::Accepted;
}

bool DesktopPlatform::runPrintDialog(QPrinter& printer, const QString& folder) {
    // The dialog offers a file to print to in the current folder, which is the working folder: it is
    // made while the folder where the user's files are is the current one, and runs after it is back.
    std::optional<QPrintDialog> dialog;
    // The working folder is saved so it can be restored before the dialog runs, which keeps
    // relative paths elsewhere in the program unaffected during the modal loop.
    const QString working = QDir::currentPath();
    // A state carrying only the document's folder lets startFolder choose between it, the
    // last-used folder and the documents folder, the same way the file dialogs do.
    const FileDialogState ofDocument{{}, 1, {}, {}, folder};
    QDir::setCurrent(
        startFolder(ofDocument, {}, UserSettings().value(QString::fromUtf8(kLastFolderKey)).toString()));
    dialog.emplace(&printer, window_);
    QDir::setCurrent(working);
    return dialog->exec() == QDialog::Accepted;
}

void DesktopPlatform::showError(const QString& text) {
    QMessageBox::critical(window_, QApplication::applicationName(), text);
}

void DesktopPlatform::showMessage(const QString& caption, const QString& text) {
    QMessageBox::information(window_, caption, text);
}

// Save is the default button, and any answer other than Save or Discard, closing the box included,
// gives Cancel.
UnsavedAnswer DesktopPlatform::askUnsaved(const QString& question) {
    const auto answer = QMessageBox::question(window_, QApplication::applicationName(), question,
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return UnsavedAnswer::Save;
    if (answer == QMessageBox::Discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

namespace {

// A question with buttons of the given captions; the index of the one chosen, the last one when the box
// is closed otherwise.
int ask(QWidget* window, const QString& question, std::initializer_list<const char*> buttons) {
    // The buttons list must not be empty, because front and back are used. The first button takes
    // the accept role and is the default; the others take the reject role, and the last one is the
    // escape button. When the box is closed without a click, clickedButton matches none of them
    // and the last index is returned: with Restore, Discard and Later, Escape gives 2.
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question, QMessageBox::NoButton,
                    window);
    std::vector<QPushButton*> shown;
    for (const char* caption : buttons)
        shown.push_back(box.addButton(QString::fromUtf8(caption),
                                      shown.empty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    box.setDefaultButton(shown.front());
    box.setEscapeButton(shown.back());
    box.exec();
    const auto chosen = std::find(shown.begin(), shown.end(), box.clickedButton());
    return chosen == shown.end() ? static_cast<int>(shown.size()) - 1
                                 : static_cast<int>(chosen - shown.begin());
}

} // namespace

RecoverAnswer DesktopPlatform::askRecover(const QString& question) {
    switch (ask(window_, question, {"Restore", "Discard", "Later"})) {
    case 0:
        return RecoverAnswer::Restore;
    case 1:
        return RecoverAnswer::Discard;
    default:
        return RecoverAnswer::Later;
    }
}

// True means the first button was chosen: overwrite for an Overwrite question, reload for any
// other kind. Cancel, Keep mine or closing the box gives false.
bool DesktopPlatform::askChanged(ChangedQuestion kind, const QString& question) {
    if (kind == ChangedQuestion::Overwrite)
        return ask(window_, question, {"Overwrite", "Cancel"}) == 0;
    return ask(window_, question, {"Reload", "Keep mine"}) == 0;
}

bool DesktopPlatform::askOpenBinary(const QString& question) {
    return ask(window_, question, {"Open", "Cancel"}) == 0;
}

bool DesktopPlatform::shellOpen(const QString& path) {
    // A web address goes to the desktop's browser or mail program as it is; anything else is a file.
    const QUrl address(path, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                              scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto")))
        return QDesktopServices::openUrl(address);
    // A relative path is made absolute against the working folder before it becomes a file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

// An unknown name gives an empty string, which startProgram treats as nothing to run.
QString DesktopPlatform::ownProgram(const QString& name) const {
    const auto program = ownPrograms_.find(name);
    return program == ownPrograms_.end() ? QString() : program->second;
}

void DesktopPlatform::startProgram(const QString& name) {
    // The program starts detached, with no arguments and the working folder as its own, and the
    // editor does not wait for it.
    if (const QString program = ownProgram(name); !program.isEmpty())
        QProcess::startDetached(program, {}, QDir::currentPath());
}

} // namespace pagewick
