/*
 * Runs New, Open, Save and Save As on the main text area and keeps the document's file name,
 * encoding and file stamp. The stamp is taken on each load and save so that save() and
 * reloadIfChangedElsewhere can notice another program's changes. setDocument updates the name,
 * encoding and both dialogs' folders, then notifies the document-changed listeners; used()
 * notifies the file-used listeners before those. Busy marks a running command so that the reload
 * check stays out of it, and FirstTypeAfterwards returns a dialog to its first file type after
 * each save or typed pick.
 */
#include "document/file_commands.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "examples/application_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>

#include <algorithm>

namespace pagewick {

namespace {

// The dialogs count file types from 1.
constexpr int kFirstType = 1;

// Puts the dialog back on its first file type when the scope ends, however it ends.
class FirstTypeAfterwards {
public:
    explicit FirstTypeAfterwards(FileDialogState& dialog) : dialog_(dialog) {}
    // The reset runs in the destructor, so an early return or an exception during a save still
    // leaves the dialog on its first type for the next run.
    ~FirstTypeAfterwards() { dialog_.selectedType = kFirstType; }
    FirstTypeAfterwards(const FirstTypeAfterwards&) = delete;
    FirstTypeAfterwards& operator=(const FirstTypeAfterwards&) = delete;

private:
    FileDialogState& dialog_;
};

// The types in the order the dialogs count them.
const FileType kOpenTypes[] = {{"HTML", "*.html"}, {"HTM", "*.htm"},  {"HTA", "*hta"},
                               {"TEXT", "*.txt"},  {"JPG", "*.jpg"},  {"GIF", "*.gif"},
                               {"WAVE", "*.wav"},  {"ICON", "*.ico"}, {"ALL", "*"}};
const FileType kSaveTypes[] = {
    {"HTML", "*.html"}, {"HTM", "*.htm"}, {"TEXT", "*.txt"}, {"HTA", "*.hta"}, {"ALL", "*"}};
// Each All enumerator is the last type counted from 1, so it equals the table's length: 9 open
// types and OpenType::All is 9.
static_assert(std::size(kOpenTypes) == static_cast<std::size_t>(OpenType::All));
static_assert(std::size(kSaveTypes) == static_cast<std::size_t>(SaveType::All));

// Sets the flag for the scope's life.
class Busy {
public:
    // Restores the earlier value instead of clearing it, so save() calling saveAs() keeps the flag
    // set until the outer command ends.
    explicit Busy(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Busy() { flag_ = was_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& flag_;
    bool was_;
};

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString changedQuestion(const QString& path, ChangedQuestion kind) {
    return nameOf(path) +
           (kind == ChangedQuestion::Overwrite
                ? QStringLiteral(" was changed by another program. Overwrite it?")
                : QStringLiteral(" was changed by another program. Reload it and lose your changes?"));
}

} // namespace

FileDialogState openDialogDesign() {
    return {{std::begin(kOpenTypes), std::end(kOpenTypes)}, kFirstType, {}, "html", {}};
}

FileDialogState saveDialogDesign() {
    return {{std::begin(kSaveTypes), std::end(kSaveTypes)}, kFirstType, {}, "txt", {}};
}

// The line must match one caption setting exactly; trailing blanks or a different case make it an
// ordinary page.
bool isApplicationPage(const MainText& text) {
    const std::string line = text.line(kApplicationCaptionLine).toStdString();
    return line == kApplicationCaptionYes || line == kApplicationCaptionNo;
}

void FileCommands::newDocument() {
    if (!mayDiscard())
        return;
    text_.memo().clear();
    text_.memo().document()->setModified(false);
    // An empty stamp and file name leave reloadIfChangedElsewhere nothing to compare against, and
    // setDocument clears both dialogs' folders.
    stamp_ = {};
    setDocument({}, Encoding::Utf8);
}

void FileCommands::open() {
    if (!mayDiscard())
        return;
    const auto path = platform_.runOpenDialog(openDialog_);
    if (!path)
        return;
    load(*path);
}

void FileCommands::openFile(const QString& path) {
    if (!mayDiscard())
        return;
    load(path);
}

void FileCommands::load(const QString& path) {
    const Busy busy(busy_);
    const TextFile file = loadTextFile(path);
    // Declining the binary question returns before anything changes, so the current text and file
    // name stay.
    if (file.binary &&
        !platform_.askOpenBinary(nameOf(path) + QStringLiteral(" does not look like a text file; "
                                                               "saving it here would change its "
                                                               "bytes. Open it anyway?")))
        return;
    text_.memo().setText(file.text);
    text_.memo().document()->setModified(false);
    // The stamp is stored before setDocument notifies listeners, so they read the new file's
    // stamp.
    stamp_ = file.stamp;
    setDocument(path, file.encoding);
    used(path);
}

bool FileCommands::save() {
    const Busy busy(busy_);
    FirstTypeAfterwards reset(saveDialog_);
    // This is chosen before the empty-name branch, so Save on a new application page opens Save As
    // on HTA.
    selectApplicationTypeIfNeeded();
    if (fileName_.isEmpty())
        return saveAs();
    // Writing over a file that another program changed needs the user's yes; a no cancels the
    // save.
    if (changedSince(fileName_, stamp_) &&
        !platform_.askChanged(ChangedQuestion::Overwrite,
                              changedQuestion(fileName_, ChangedQuestion::Overwrite)))
        return false;
    write(fileName_);
    return true;
}

void FileCommands::reloadIfChangedElsewhere() {
    // Does nothing while a file command runs, or for a new document without a file.
    if (busy_ || fileName_.isEmpty() || !changedSince(fileName_, stamp_))
        return;
    const Busy busy(busy_);
    TextArea& memo = text_.memo();
    const TextFile file = loadTextFile(fileName_);
    // Asked once for each change of the file; Save asks again before it writes over it.
    if (file.stamp == keptAgainst_)
        return;
    // Unmodified text reloads without asking. A refusal records the changed file's stamp so that
    // the same change is not asked about again, while any newer change asks anew.
    if (memo.document()->isModified() &&
        !platform_.askChanged(ChangedQuestion::Reload, changedQuestion(fileName_, ChangedQuestion::Reload))) {
        keptAgainst_ = file.stamp;
        return;
    }
    const int line = memo.textCursor().blockNumber();
    memo.setText(file.text);
    memo.document()->setModified(false);
    // The encoding and stamp are set directly, without setDocument, so the file name and dialog
    // folders stay as they are and no change listener runs.
    encoding_ = file.encoding;
    stamp_ = file.stamp;
    QTextCursor caret(memo.document()->findBlockByNumber(std::min(line, memo.document()->blockCount() - 1)));
    memo.setTextCursor(caret);
    memo.ensureCursorVisible();
}

void FileCommands::restore(const QString& fileName, Encoding encoding, const FileStamp& stamp,
                           const QString& text) {
    text_.memo().setText(text);
    // Marked modified so that mayDiscard asks before the restored text is lost; the stamp is that
    // of the file when it was opened or saved, so a later save warns if the file changed since.
    text_.memo().document()->setModified(true);
    stamp_ = stamp;
    setDocument(fileName, encoding);
}

bool FileCommands::saveAs() {
    const Busy busy(busy_);
    FirstTypeAfterwards reset(saveDialog_);
    selectApplicationTypeIfNeeded();
    saveDialog_.title = QStringLiteral("Save As");
    const auto path = platform_.runSaveDialog(saveDialog_, fileName_);
    if (!path)
        return false;
    // The chosen path becomes the file name before the write, with the encoding kept, so write()
    // and the used listeners see the new path.
    setDocument(*path, encoding_);
    write(fileName_);
    return true;
}

bool FileCommands::hasUnsavedText() const {
    return text_.memo().document()->isModified();
}

bool FileCommands::mayDiscard() {
    if (!hasUnsavedText())
        return true;
    // Choosing Save runs save(), whose false on a cancel stops the calling command.
    return mayDiscardAfterAsking(platform_, QStringLiteral("The text has changed. Save the changes?"),
                                 [this] { return save(); });
}

std::optional<QString> FileCommands::pickFile(std::optional<OpenType> fileType) {
    // Only a given type is reset afterwards; without one, the dialog runs on whatever type it
    // already holds.
    std::optional<FirstTypeAfterwards> reset;
    if (fileType) {
        openDialog_.selectedType = static_cast<int>(*fileType);
        reset.emplace(openDialog_);
    }
    return platform_.runOpenDialog(openDialog_);
}

void FileCommands::write(const QString& path) {
    // saveTextFile updates stamp_ to the written file, so later change checks compare against this
    // save; a nonzero count returned by it is shown as the references notice.
    const std::size_t references =
        saveTextFile(path, text_.memo().text(), encoding_, LinkRule::Follow, &stamp_);
    text_.memo().document()->setModified(false);
    if (references > 0)
        platform_.showMessage(QCoreApplication::applicationName(),
                              QString::fromStdString(characterReferencesNotice(references)));
    used(path);
}

void FileCommands::setDocument(const QString& fileName, Encoding encoding) {
    fileName_ = fileName;
    encoding_ = encoding;
    // An empty file name clears both dialogs' folders.
    const QString folder = fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
    openDialog_.folder = folder;
    saveDialog_.folder = folder;
    changed();
}

void FileCommands::used(const QString& path) const {
    // File-used listeners run before the document-changed ones.
    for (const auto& listener : fileUsed_)
        listener(path);
    changed();
}

void FileCommands::changed() const {
    for (const auto& listener : documentChanged_)
        listener();
}

void FileCommands::selectApplicationTypeIfNeeded() {
    // Only switches to HTA; for an ordinary page the save dialog keeps the type it already has.
    if (isApplicationPage(text_))
        saveDialog_.selectedType = static_cast<int>(SaveType::Hta);
}

} // namespace pagewick
