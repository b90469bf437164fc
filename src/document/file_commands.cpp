#include "document/file_commands.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "examples/application_page.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pagewick {

namespace {

constexpr int kFirstType = 1;

// Puts the dialog back on its first file type when the scope ends, however it ends.
class FirstTypeAfterwards {
public:
    explicit FirstTypeAfterwards(FileDialogState& dialog) : dialog_(dialog) {}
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
static_assert(std::size(kOpenTypes) == static_cast<std::size_t>(OpenType::All));
static_assert(std::size(kSaveTypes) == static_cast<std::size_t>(SaveType::All));

} // namespace

FileDialogState openDialogDesign() {
    return {{std::begin(kOpenTypes), std::end(kOpenTypes)}, kFirstType, {}, "html", {}};
}

FileDialogState saveDialogDesign() {
    return {{std::begin(kSaveTypes), std::end(kSaveTypes)}, kFirstType, {}, "txt", {}};
}

bool isApplicationPage(const MainText& text) {
    const std::string line = text.line(kApplicationCaptionLine).toStdString();
    return line == kApplicationCaptionYes || line == kApplicationCaptionNo;
}

void FileCommands::newDocument() {
    if (!mayDiscard())
        return;
    text_.memo().clear();
    text_.memo().document()->setModified(false);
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
    const TextFile file = loadTextFile(path);
    text_.memo().setText(file.text);
    text_.memo().document()->setModified(false);
    setDocument(path, file.encoding);
    used(path);
}

bool FileCommands::save() {
    FirstTypeAfterwards reset(saveDialog_);
    selectApplicationTypeIfNeeded();
    if (fileName_.isEmpty())
        return saveAs();
    write(fileName_);
    return true;
}

bool FileCommands::saveAs() {
    FirstTypeAfterwards reset(saveDialog_);
    selectApplicationTypeIfNeeded();
    saveDialog_.title = QStringLiteral("Save As");
    const auto path = platform_.runSaveDialog(saveDialog_, fileName_);
    if (!path)
        return false;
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
    switch (platform_.askUnsaved()) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

std::optional<QString> FileCommands::pickFile(std::optional<OpenType> fileType) {
    std::optional<FirstTypeAfterwards> reset;
    if (fileType) {
        openDialog_.selectedType = static_cast<int>(*fileType);
        reset.emplace(openDialog_);
    }
    return platform_.runOpenDialog(openDialog_);
}

void FileCommands::write(const QString& path) {
    const std::size_t references = saveTextFile(path, text_.memo().text(), encoding_);
    text_.memo().document()->setModified(false);
    if (references > 0)
        platform_.showMessage(QCoreApplication::applicationName(),
                              QString::fromStdString(characterReferencesNotice(references)));
    used(path);
}

void FileCommands::setDocument(const QString& fileName, Encoding encoding) {
    fileName_ = fileName;
    encoding_ = encoding;
    const QString folder = fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
    openDialog_.folder = folder;
    saveDialog_.folder = folder;
    for (const auto& listener : documentChanged_)
        listener();
}

void FileCommands::used(const QString& path) const {
    for (const auto& listener : fileUsed_)
        listener(path);
}

void FileCommands::selectApplicationTypeIfNeeded() {
    if (isApplicationPage(text_))
        saveDialog_.selectedType = static_cast<int>(SaveType::Hta);
}

} // namespace pagewick
