#pragma once

#include "document/file_commands.h"
#include "document/main_text.h"
#include "document/recovery.h"
#include "platform/platform.h"
#include "settings/line_file.h"
#include "settings/settings_store.h"
#include "ui/kit/command.h"
#include "ui/kit/controls.h"
#include "ui/kit/layouts.h"
#include "ui/kit/page.h"
#include "ui/kit/shared_dialogs.h"
#include "ui/kit/window_style.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace pagewick {

class Pages;
class TextArea;

// The main window: every control, menu and pop-up panel of the editor, its start-up and its close.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window in its design state and runs the start-up steps on the files of the working
    // directory. A failing step is reported and the window opens as the steps before it left it.
    explicit TForm1(Platform& platform);
    ~TForm1() override;

    // A control, menu or menu item by its component name, with every control it holds; nullptr when
    // there is none.
    QObject* control(const QString& name) const { return controls_.reach(name); }

    // The window's caption, without the document's name that the title shows beside it.
    static QString caption() { return QString::fromUtf8(kWindowCaption); }

    const FileDialogState& openDialog() const { return dialogs_.open; }
    const FileDialogState& saveDialog() const { return dialogs_.save; }

    // Opens the file at path into the main text area as Open does; a failure shows the error box.
    void openFile(const QString& path);

    void applyLayout(Layout layout);
    // "Fit window": arranges the window by its client area's size, now and at every resize until
    // another layout is applied.
    void fitWindow();
    void selectTabPage(const QString& page);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void keepForRecovery();
    void buildMenu();
    void connectCommands();
    void showDocumentInTitle();

    // Layouts: the regions placed, the check mark set and the layout line of set.ini written.
    void arrange(const LayoutGeometry& geometry, Layout storedAs);
    void refitWindow();
    QWidget& clientView() const; // what shows of the client area: its size is the window's room

    // Start-up and close.
    void FormCreate();
    void applyTextAreaSettings();
    void FormClose();
    void BitBtn22Click(); // "Accept" of the first-run setup

    // Edit commands.
    TextArea& selectionArea() const; // the text area Cut and Copy serve
    void Cut1Click();
    void Copy1Click();

    Platform& platform_;
    ControlRegistry controls_;
    Commands commands_{controls_, platform_};

    SettingsStore store_;      // set.ini, shown in the hidden Memo6
    SettingsStore layoutCopy_; // its copy, of which only the layout line counts; Memo10
    LineFile initFile_{{{"1"}, true}, Encoding::Utf8}; // DB/init.ini, carried through; Memo12
    Encoding snippetNamesEncoding_ = Encoding::Utf8;
    std::vector<std::string> snippetNamesRead_; // DB/ItemNames.ini as start-up read it

    // Which files start-up read, so that close never writes design values over a file it did not read.
    bool settingsLoaded_ = false;
    bool initLoaded_ = false;
    bool snippetNamesLoaded_ = false;
    bool shownBefore_ = false;

    SharedDialogs dialogs_{openDialogDesign(), saveDialogDesign(), 0, nullptr};

    TextArea* memo1_ = nullptr;
    TextArea* memo2_ = nullptr;
    QPointer<TextArea> lastTextArea_; // of the two and the snippet editor, the one that last had the focus
    std::unique_ptr<MainText> mainText_;
    std::unique_ptr<FileCommands> fileCommands_;
    std::unique_ptr<PageContext> pageContext_;
    std::unique_ptr<Pages> pages_;
    std::optional<LayoutGeometry> fitted_; // while the window is fitted: the places of the last fit
    std::unique_ptr<Recovery> recovery_;
};

} // namespace pagewick
