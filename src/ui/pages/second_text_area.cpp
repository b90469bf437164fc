/*
 * Drives a second text area beside the main one. One button toggles whether it is visible and
 * resizes the main text area to make room or to give the room back. Other commands open a file
 * into it and save it. The file name and encoding of the last open, save or recovery are kept in
 * the object and used by the save dialog and by recovery. While the area holds modified text, an
 * open or a close first asks about saving.
 */
#include "ui/pages/second_text_area.h"

#include "document/main_text.h"
#include "document/recovery.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "settings/set_ini_lines.h"
#include "settings/settings_store.h"
#include "ui/kit/layouts.h"
#include "ui/kit/scrolled_client_area.h"
#include "ui/kit/shared_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace pagewick {

namespace {

constexpr int kSharedHeight = 201; // the main text area's height while the second one is shown

} // namespace

SecondTextArea::SecondTextArea(const PageContext& page) : page_(page), area_(page.get<TextArea>("Memo2")) {
    auto& area = area_;
    TextArea& main = page.text.memo();
    auto& state = page.get<QPushButton>("Button31"); // its caption is the show/hide state

    // The picture button and the menu item run the same toggle; if the caption is neither Show nor
    // Hide, nothing happens.
    page.onClick({"BitBtn7", "Show1"}, [&page, &area, &main, &state] {
        if (state.text() == QLatin1String("Show")) {
            area.show();
            state.setText(QStringLiteral("Hide"));
            // Only the height shrinks; the main area keeps its width.
            main.resize(main.width(), kSharedHeight);
            return;
        }
        if (state.text() != QLatin1String("Hide"))
            return;
        area.hide();
        state.setText(QStringLiteral("Show"));
        // With fit-to-window checked, the height comes from the room of the client area rather
        // than from a layout.
        if (page.get<QAction>(kFitWindowItem).isChecked()) {
            const QSize room = clientRoom(page.clientArea);
            main.resize(main.width(), fittedGeometry(room.width(), room.height()).textAreaHeight);
            return;
        }
        // Otherwise the layout named in the layout copy's settings line decides; an unknown name
        // leaves the size as it is.
        const auto layout = layoutNamed(page.layoutCopy.line(setini::kLayout));
        if (!layout)
            return;
        const LayoutGeometry& geometry = geometryOf(*layout);
        // The largest layout gives back the height only; its width stays as it is.
        main.resize(*layout == Layout::Large ? main.width() : geometry.textAreaWidth,
                    geometry.textAreaHeight);
    });

    page.onClick({"BitBtn8", "Open2"}, [this, &page, &area] {
        // Unsaved text is offered for saving first; a cancel at either question stops the open.
        if (!mayDiscard())
            return;
        const auto path = page.platform.runOpenDialog(page.dialogs.open);
        if (!path)
            return;
        const TextFile file = loadTextFile(*path);
        area.setText(file.text);
        // Freshly loaded text counts as unchanged, so mayDiscard does not ask about it.
        area.document()->setModified(false);
        fileName_ = *path;
        // The encoding found in the file is kept so that save writes the text back the same way.
        encoding_ = file.encoding;
    });

    page.onClick("Save2", [this] { save(); });
}

void SecondTextArea::keepForRecovery(Recovery& recovery) {
    recovery.watch(
        QStringLiteral("second"), area_,
        [this](RecoveryCopy& copy) {
            // The title shows the file name without its folder, or a fixed phrase while no file
            // name is known.
            copy.title = fileName_.isEmpty() ? QStringLiteral("the second text area")
                                             : QFileInfo(fileName_).fileName();
            copy.fileName = fileName_;
            copy.encoding = encoding_;
        },
        [this](const RecoveryCopy& copy) {
            area_.setText(copy.text);
            // Restored text counts as unsaved, so closing asks about it.
            area_.document()->setModified(true);
            fileName_ = copy.fileName;
            encoding_ = copy.encoding;
            // Clicking the button instead of calling show() runs the toggle, which also keeps the
            // caption and the main area's height in step.
            if (area_.isHidden())
                page_.controls.get<QAbstractButton>(QStringLiteral("BitBtn7"))->click(); // shows the area
        });
}

bool SecondTextArea::save() {
    // The dialog starts from the current file name, which stays empty until a file is opened,
    // saved or recovered.
    const auto path = page_.platform.runSaveDialog(page_.dialogs.save, fileName_);
    if (!path)
        return false;
    fileName_ = *path;
    // saveTextFile returns how many characters were written as character references; a nonzero
    // count brings up a notice.
    const std::size_t references = saveTextFile(fileName_, area_.text(), encoding_);
    area_.document()->setModified(false);
    if (references > 0)
        page_.platform.showMessage(QCoreApplication::applicationName(),
                                   QString::fromStdString(characterReferencesNotice(references)));
    return true;
}

bool SecondTextArea::mayDiscard() {
    if (!area_.document()->isModified())
        return true;
    return mayDiscardAfterAsking(page_.platform, QStringLiteral("Save the changes to the second text area?"),
                                 [this] { return save(); });
}

} // namespace pagewick
