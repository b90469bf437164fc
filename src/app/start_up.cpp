#include "app/main_window.h"

#include "settings/set_ini_lines.h"

#include "document/text_area.h"
#include "settings/settings_files.h"
#include "settings/snippet_names.h"
#include "text/user_error.h"
#include "ui/kit/widgets.h"
#include "ui/pages/view_settings.h"

#include <QAction>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

namespace pagewick {

namespace {

using settingsfiles::kInit;
using settingsfiles::kSettings;
using settingsfiles::kSnippetNames;

constexpr int kFontNameLength = 31; // longer names are cut

// How long close waits for another editor's close to write the settings files, in milliseconds;
// after that it writes them all the same.
constexpr int kCloseLockWait = 10000;

// The resolution buttons of the first-run setup, in the order they are tested.
constexpr std::pair<const char*, Layout> kResolutionButtons[] = {
    {"RadioButton67", Layout::Small},
    {"RadioButton68", Layout::Medium},
    {"RadioButton69", Layout::Large},
};

constexpr char kFitWindowButton[] = "RadioButton84";

// "Fit window" suits a screen larger than the largest layout, or one that is smaller than it in one
// dimension only, such as a netbook's 1024 x 600.
bool screenSuitsFitWindow(QSize screen) {
    constexpr QSize largest(1024, 768);
    const bool wider = screen.width() > largest.width(), taller = screen.height() > largest.height();
    const bool narrower = screen.width() < largest.width(), lower = screen.height() < largest.height();
    return wider || taller || narrower != lower;
}

constexpr const char* kMenus[] = {"File1", "Edit20", "SecondWindow1", "Program1", "Program2"};
constexpr const char* kFirstRunHidden[] = {"Panel1", "Panel4", "PageControl1"};

} // namespace

void TForm1::FormCreate() {
    const int width = this->width();
    const int height = this->height();

    // 1. The snippet names.
    auto* names = controls_.get<ListBox>(QStringLiteral("ListBox1"));
    const SnippetNames snippets = SnippetNames::load(kSnippetNames);
    names->clear();
    for (const auto& name : snippets.names)
        names->addItem(QString::fromStdString(name));
    snippetNamesEncoding_ = snippets.encoding;
    snippetNamesRead_ = snippets.names;
    snippetNamesLoaded_ = true;

    // 2. The carried-through init file.
    initFile_ = LineFile::load(kInit);
    initLoaded_ = true;
    controls_.get<TextArea>(QStringLiteral("Memo12"))
        ->setText(QString::fromStdString(joinLines(initFile_.text)));

    // 3. Preselect the first-run resolution from the window's width.
    if (width < 650)
        controls_.get<QRadioButton>(QStringLiteral("RadioButton67"))->setChecked(true);
    if (width > 750 && width < 850)
        controls_.get<QRadioButton>(QStringLiteral("RadioButton68"))->setChecked(true);
    if (width > 950)
        controls_.get<QRadioButton>(QStringLiteral("RadioButton69"))->setChecked(true);
    if (screenSuitsFitWindow(screen()->size()))
        controls_.get<QRadioButton>(QString::fromUtf8(kFitWindowButton))->setChecked(true);

    // 4. Centre the first-run setup.
    auto* setup = controls_.get<Panel>(QStringLiteral("Panel43"));
    setup->move((width - 570) / 2, (height - 410) / 2);

    // 5. The settings store and its layout copy.
    store_.load(kSettings);
    settingsLoaded_ = true;
    layoutCopy_.copyLinesFrom(store_);

    // 6. The text area's colours and font.
    applyTextAreaSettings();

    // 7. The cut-and-paste mode.
    auto* cutAndPaste = controls_.get<QAction>(QStringLiteral("CutandPasteforme1"));
    if (store_.line(setini::kCutAndPasteMode) == "false")
        cutAndPaste->setChecked(false);
    if (store_.line(setini::kCutAndPasteMode) == "true")
        cutAndPaste->setChecked(true);

    // 8. The colour panel's hex fields.
    constexpr const char* kColourFields[] = {"Edit10", "Edit11", "Edit12", "Edit57", "Edit58", "Edit59"};
    for (int i = 0; i < 6; ++i)
        controls_.get<LineEdit>(QString::fromUtf8(kColourFields[i]))
            ->setText(QString::fromStdString(store_.line(setini::kPageColourHexFirst + i)));

    const std::string layout = store_.line(setini::kLayout);
    // 9. A stored layout means the setup has been done.
    if (!layout.empty())
        setup->hide();
    // 10. The stored layout.
    // The largest layout's name stands for "Fit window" too, when the user chose it.
    if (const auto known = layoutNamed(layout)) {
        if (*known == kFitStoredAs && fitWindowChosen())
            fitWindow();
        else
            applyLayout(*known);
    }
    // 11. A normal start: the About panel greets the user over the text area.
    if (!layout.empty()) {
        setWindowState(Qt::WindowMaximized);
        controls_.get<QWidget>(QStringLiteral("Panel6"))->show();
        memo1_->show();
    }
    // 12. The first run: only the setup is usable.
    if (layout.empty()) {
        setup->resize(561, setup->height());
        resize(580, 445);
        for (const char* menu : kMenus)
            controls_.get<QMenu>(QString::fromUtf8(menu))->menuAction()->setVisible(false);
        for (const char* region : kFirstRunHidden)
            controls_.get<QWidget>(QString::fromUtf8(region))->hide();
    }
    // 13.
    selectTabPage(QStringLiteral("TabSheet1"));
}

void TForm1::applyTextAreaSettings() {
    // Each line takes effect as it is read, so a line that is not a number stops with those before
    // it applied. A height or size the text area cannot be drawn in leaves the design size in use.
    setColour(*memo1_, QPalette::Base, store_.integerLine(setini::kTextAreaColour));
    setColour(*memo1_, QPalette::Text, store_.integerLine(setini::kTextAreaFontColour));
    QFont font = memo1_->font();
    const int height = store_.integerLine(setini::kTextAreaFontHeight);
    if (height != 0 && height >= -kLargestFontSize && height <= kLargestFontSize)
        font.setPixelSize(height < 0 ? -height : height);
    font.setFamily(QString::fromStdString(store_.line(setini::kTextAreaFontName)).left(kFontNameLength));
    memo1_->setFont(font);
    font.setPointSize(drawableFontSize(store_.integerLine(setini::kTextAreaFontSize)));
    memo1_->setFont(font);
}

void TForm1::BitBtn22Click() {
    memo1_->show();
    controls_.get<QWidget>(QStringLiteral("Panel6"))->show();
    controls_.get<QWidget>(QStringLiteral("Panel43"))->hide();
    for (const char* menu : kMenus)
        controls_.get<QMenu>(QString::fromUtf8(menu))->menuAction()->setVisible(true);
    for (const char* region : kFirstRunHidden)
        controls_.get<QWidget>(QString::fromUtf8(region))->show();
    const bool fit = controls_.get<QRadioButton>(QString::fromUtf8(kFitWindowButton))->isChecked();
    for (const auto& [button, layout] : kResolutionButtons) {
        if (controls_.get<QRadioButton>(QString::fromUtf8(button))->isChecked()) {
            store_.setLine(setini::kLayout, std::string(layoutName(layout)));
            applyLayout(layout);
            setWindowState(Qt::WindowMaximized);
            break;
        }
    }
    if (fit) {
        store_.setLine(setini::kLayout, std::string(layoutName(kFitStoredAs)));
        fitWindow();
        setWindowState(Qt::WindowMaximized);
    }
    rememberFitWindow(fit);
    controls_.get<QWidget>(QStringLiteral("Panel52"))->show(); // the tutorial prompt
    selectTabPage(QStringLiteral("TabSheet1"));
    memo1_->setFocus(Qt::OtherFocusReason);
}

void TForm1::FormClose() {
    // Another editor on the same folder may close at the same moment: the files of one close are
    // written under one lock, and each takes what the other wrote since this editor read it.
    QLockFile lock(QStringLiteral(".pagewick.lock"));
    lock.tryLock(kCloseLockWait);
    // Every file is tried, whatever happened to the one before it. A file that start-up could not
    // read is written only where none exists, so design values never replace the user's settings.
    auto save = [this](bool loaded, const char* path, const std::function<void()>& write) {
        if (!loaded && QFileInfo::exists(QString::fromUtf8(path)))
            return;
        commands_.run(write);
    };
    save(settingsLoaded_, kSettings, [this] { store_.saveMerged(kSettings); });
    save(initLoaded_, kInit, [this] { initFile_.save(kInit); });
    save(snippetNamesLoaded_, kSnippetNames, [this] {
        SnippetNames snippets{{}, snippetNamesEncoding_};
        auto* names = controls_.get<ListBox>(QStringLiteral("ListBox1"));
        for (int i = 0; i < names->count(); ++i)
            snippets.names.push_back(names->item(i)->text().toStdString());
        try {
            const SnippetNames onDisk = SnippetNames::load(kSnippetNames);
            snippets.names = mergedSnippetNames(snippetNamesRead_, snippets.names, onDisk.names);
        } catch (const UserError&) {
            // Nothing to take from a file that cannot be read: the list is written as it is.
        }
        snippets.save(kSnippetNames);
    });
}

} // namespace pagewick
