/*
 * Builds a non-modal Go to Line dialog and wires it to the GotoLine1 command, which gets Ctrl+G
 * here. Opening the dialog fills the field with the caret's 1-based line. Go to checks the number
 * against the text's block count; if it is valid, it moves the caret and gives the focus back to
 * the text, and otherwise it keeps the dialog open with a message.
 */
#include "ui/tools/go_to_line.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/widgets.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTextBlock>

namespace pagewick {

namespace {

constexpr ControlDecl kControls[] = {
    rows::label("Label401", "", {8, 12, 112, 17}, "Line number:"),
    rows::field("Edit401", "", {124, 8, 80, 21}),
    rows::label("Label402", "", {8, 36, 196, 34}, ""), // why a number was not taken
    rows::button("Button401", "", {212, 8, 80, 25}, "Go to"),
    rows::button("Button402", "", {212, 40, 80, 25}, "Cancel"),
};

} // namespace

GoToLine::GoToLine(const PageContext& page) {
    auto* dialog = new QDialog(&page.window);
    dialog->setAttribute(Qt::WA_WindowPropagation); // the window's font and colours
    dialog->setWindowTitle(QStringLiteral("Go to Line"));
    dialog->setModal(false);
    dialog->setFixedSize(300, 78);
    page.controls.add(QStringLiteral("GotoLineDialog1"), dialog);
    buildControls(page.controls, dialog, kControls);

    auto& number = page.get<LineEdit>("Edit401");
    auto& message = page.get<Label>("Label402");
    message.setWordWrap(true);
    message.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page.get<QPushButton>("Button402").setAutoDefault(false);
    page.get<QPushButton>("Button401").setDefault(true); // Enter goes to the line; Escape closes
    page.get<QAction>("GotoLine1").setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    TextArea& area = page.text.memo();

    page.onClick("GotoLine1", [dialog, &area, &number, &message] {
        // blockNumber counts from 0, so a caret on the first line shows 1.
        number.setText(QString::number(area.textCursor().blockNumber() + 1));
        message.clear();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        number.setFocus(Qt::OtherFocusReason);
        number.selectAll();
    });
    page.onClick("Button401", [dialog, &area, &number, &message] { // "Go to"
        // Lines as the status line counts them: a line end at the end starts one more, empty line.
        const int last = area.document()->blockCount();
        bool isNumber = false;
        // Spaces around the number are allowed; letters, or a value too large for int, leave
        // isNumber false.
        const int line = number.text().trimmed().toInt(&isNumber);
        if (!isNumber || line < 1 || line > last) {
            message.setText(QStringLiteral("Enter a line number from 1 to %1.").arg(last));
            number.setFocus(Qt::OtherFocusReason);
            number.selectAll();
            return;
        }
        // Block line - 1 because lines count from 1; the new cursor sits at the start of that
        // block.
        area.setTextCursor(QTextCursor(area.document()->findBlockByNumber(line - 1)));
        area.centerCursor();
        dialog->hide();
        // The dialog is a separate window, so the area's window is activated before the area takes
        // the focus.
        area.activateWindow();
        area.setFocus(Qt::OtherFocusReason);
    });
    page.onClick("Button402", [dialog] { dialog->hide(); }); // "Cancel"
}

} // namespace pagewick
