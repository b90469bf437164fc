/*
 * Wires the "Check page" controls to the findings window. The constructor restores the saved
 * options first, then connects the menu item, the button, the warnings box, the version list and
 * double-clicks on the list. Each check reads the main text, the document's encoding and the
 * chosen version when it runs. Option changes are written to the settings at once.
 */
#include "ui/tools/page_check.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/widgets.h"
#include "ui/tools/page_check_window.h"

#include <QAction>
#include <QCheckBox>
#include <QSettings>
#include <QTextBlock>

#include <algorithm>
#include <string_view>

namespace pagewick {

namespace {

// The options are the user's, kept in the desktop's settings for Pagewick.
QSettings userSettings() {
    return QSettings(QStringLiteral("Pagewick"), QStringLiteral("Pagewick"));
}
const QString kShowWarningsKey = QStringLiteral("PageCheck/ShowWarnings");
const QString kHtmlVersionKey = QStringLiteral("PageCheck/HtmlVersion");

// Puts the caret at the finding's line and column, the lines counted as Tidy counts them, and gives the
// text area the focus.
void moveCaretTo(TextArea& memo, const Finding& finding) {
    // Tidy counts lines from 1 and blocks count from 0. A line of 0 or below is held at the first
    // block.
    const int line = std::max(finding.line, 1) - 1;
    const QTextBlock block = memo.document()->findBlockByNumber(line);
    int column = 0;
    if (block.isValid()) {
        const QString text = block.text();
        const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size()));
        // columnOffset turns the finding's column into a position within the block's UTF-16 text.
        // For a line past the end of the document, the column stays 0.
        column = static_cast<int>(columnOffset(units, finding.column));
    }
    memo.showPlace(line, column);
}

} // namespace

PageCheck::PageCheck(const PageContext& page) {
    auto* window = new PageCheckWindow(page); // the main window owns it
    auto& item = page.get<QAction>("Checkpage1");
    auto& showWarnings = page.get<QCheckBox>("CheckBox20");
    auto& version = page.get<ComboBox>("ComboBox20");
    auto& list = page.get<ListBox>("ListBox2");
    TextArea& memo = page.text.memo();

    item.setShortcut(QKeySequence(Qt::Key_F7));
    window->addAction(&item); // F7 checks again from the findings window too

    for (const std::string& name : htmlVersions())
        version.addItem(QString::fromStdString(name));
    const QSettings settings = userSettings();
    showWarnings.setChecked(settings.value(kShowWarningsKey, true).toBool());
    window->setShowWarnings(showWarnings.isChecked());
    // findText gives -1 for a version that is not in the list, and then the default is chosen.
    // This runs before the currentIndexChanged connection below, so restoring the version starts
    // no check.
    const int chosen = version.findText(settings.value(kHtmlVersionKey).toString());
    version.setCurrentIndex(chosen >= 0 ? chosen : version.findText(QString::fromUtf8(kDefaultHtmlVersion)));

    auto checkPage = [&page, window, &version, &memo] {
        window->show();
        window->raise();
        window->check(memo.text(), page.files.encoding(), version.currentText().toStdString());
    };
    page.onClick({"Checkpage1", "Button200"}, checkPage);
    page.onClick("CheckBox20", [window, &showWarnings] {
        userSettings().setValue(kShowWarningsKey, showWarnings.isChecked());
        window->setShowWarnings(showWarnings.isChecked());
    });
    // A new version is saved at once but only checked while the findings window is visible.
    QObject::connect(&version, &QComboBox::currentIndexChanged, window, [&page, window, &version, checkPage] {
        page.commands.run([window, &version, &checkPage] {
            userSettings().setValue(kHtmlVersionKey, version.currentText());
            if (window->isVisible())
                checkPage();
        });
    });
    page.onDoubleClick("ListBox2", [window, &list, &memo] {
        const auto selected = list.selectedItems();
        if (selected.isEmpty())
            return;
        // findingAt gives null for the "no problems" row and for a failure row, so a double-click
        // on them moves nothing.
        if (const Finding* finding = window->findingAt(list.row(selected.constFirst())))
            moveCaretTo(memo, *finding);
    });
}

} // namespace pagewick
