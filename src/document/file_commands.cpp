#include "document/file_commands.h"

#include "document/main_text.h"
#include "document/text_file.h"
#include "examples/application_page.h"
#include "ui/widgets.h"

#include <QCoreApplication>

namespace pagewick {

namespace {

constexpr int kFirstType = 1;
constexpr int kSaveApplicationType = 4;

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

} // namespace

FileDialogState openDialogDesign() {
    return {{{"HTML", "*.html"},
             {"HTM", "*.htm"},
             {"HTA", "*hta"},
             {"TEXT", "*.txt"},
             {"JPG", "*.jpg"},
             {"GIF", "*.gif"},
             {"WAVE", "*.wav"},
             {"ICON", "*.ico"},
             {"ALL", "*"}},
            kFirstType,
            {},
            "html"};
}

FileDialogState saveDialogDesign() {
    return {{{"HTML", "*.html"}, {"HTM", "*.htm"}, {"TEXT", "*.txt"}, {"HTA", "*.hta"}, {"ALL", "*"}},
            kFirstType,
            {},
            "txt"};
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
    fileName_.clear();
    encoding_ = Encoding::Utf8;
}

void FileCommands::open() {
    if (!mayDiscard())
        return;
    const auto path = platform_.runOpenDialog(openDialog_);
    if (!path)
        return;
    const TextFile file = loadTextFile(*path);
    text_.memo().setText(file.text);
    text_.memo().document()->setModified(false);
    fileName_ = *path;
    encoding_ = file.encoding;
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
    fileName_ = *path;
    write(fileName_);
    return true;
}

bool FileCommands::mayDiscard() {
    if (!text_.memo().document()->isModified())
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

void FileCommands::pickFile(LineEdit& field, std::optional<int> fileType) {
    std::optional<FirstTypeAfterwards> reset;
    if (fileType) {
        openDialog_.selectedType = *fileType;
        reset.emplace(openDialog_);
    }
    if (const auto path = platform_.runOpenDialog(openDialog_))
        field.setText(*path);
}

void FileCommands::write(const QString& path) {
    const std::size_t references = saveTextFile(path, text_.memo().text(), encoding_);
    text_.memo().document()->setModified(false);
    if (references > 0)
        platform_.showMessage(QCoreApplication::applicationName(),
                              QString::fromStdString(characterReferencesNotice(references)));
}

void FileCommands::selectApplicationTypeIfNeeded() {
    if (isApplicationPage(text_))
        saveDialog_.selectedType = kSaveApplicationType;
}

} // namespace pagewick
