/*
 * Builds a non-modal find-and-replace dialog for the main text area and wires its buttons, the
 * Find1 and Replace1 commands, and the Find Next and Find Previous keys. Every action reads the
 * fields afresh through one search lambda, passes the work to findNext, replaceSelection or
 * replaceAll, and writes the result into Label303. The lambdas hold references to widgets that
 * buildControls puts in the dialog, and the dialog is a child of the window, so those references
 * stay valid as long as the window does.
 */
#include "ui/tools/find_replace_dialog.h"

#include "document/find_replace.h"
#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/widgets.h"
#include "ui/tools/standard_shortcuts.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

namespace pagewick {

namespace {

constexpr ControlDecl kControls[] = {
    rows::label("Label301", "", {8, 12, 80, 17}, "Find what:"),
    rows::field("Edit301", "", {92, 8, 172, 21}),
    rows::label("Label302", "", {8, 40, 80, 17}, "Replace with:"),
    rows::field("Edit302", "", {92, 36, 172, 21}),
    rows::check("CheckBox301", "", {8, 66, 160, 17}, "Match case"),
    rows::check("CheckBox302", "", {8, 88, 160, 17}, "Whole words"),
    rows::label("Label303", "", {8, 112, 256, 34}, ""), // what the last search found
    rows::button("Button301", "", {272, 8, 96, 25}, "Find Next"),
    rows::button("Button302", "", {272, 36, 96, 25}, "Find Previous"),
    rows::button("Button303", "", {272, 64, 96, 25}, "Replace"),
    rows::button("Button304", "", {272, 92, 96, 25}, "Replace All"),
    rows::button("Button305", "", {272, 120, 96, 25}, "Close"),
};

QString notFound(const Search& search) {
    return QStringLiteral("Cannot find \"%1\".").arg(search.what);
}

// Found::Here breaks to the empty return, which clears the status. A hit found past one end of the
// text names the end it passed, according to the direction, and a miss gives notFound.
QString outcome(Found found, Direction direction, const Search& search) {
    switch (found) {
    case Found::Here:
        break;
    case Found::AfterWrapping:
        return direction == Direction::Forward
                   ? QStringLiteral("Passed the end of the text; went on from the start.")
                   : QStringLiteral("Passed the start of the text; went on from the end.");
    case Found::Nowhere:
        return notFound(search);
    }
    return {};
}

} // namespace

FindReplaceDialog::FindReplaceDialog(const PageContext& page) {
    auto* dialog = new QDialog(&page.window);
    dialog->setAttribute(Qt::WA_WindowPropagation); // the window's font and colours
    dialog->setWindowTitle(QStringLiteral("Find and Replace"));
    dialog->setModal(false);
    dialog->setFixedSize(376, 153);
    page.controls.add(QStringLiteral("FindDialog1"), dialog);
    buildControls(page.controls, dialog, kControls);

    auto& findField = page.get<LineEdit>("Edit301");
    auto& replaceField = page.get<LineEdit>("Edit302");
    auto& matchCase = page.get<QCheckBox>("CheckBox301");
    auto& wholeWords = page.get<QCheckBox>("CheckBox302");
    auto& status = page.get<Label>("Label303");
    status.setWordWrap(true);
    status.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With auto-default off, focusing one of these buttons does not make it the default, so Enter
    // keeps meaning Find Next.
    for (const char* name : {"Button302", "Button303", "Button304", "Button305"})
        page.get<QPushButton>(name).setAutoDefault(false);
    page.get<QPushButton>("Button301").setDefault(true); // Enter finds the next occurrence
    TextArea& area = page.text.memo();

    // Read at each use, so changes to the field or boxes between clicks take effect at once.
    auto search = [&findField, &matchCase, &wholeWords] {
        return Search{findField.text(), matchCase.isChecked(), wholeWords.isChecked()};
    };
    // An empty find field clears the status instead of searching.
    auto find = [&area, &status, search](Direction direction) {
        const Search wanted = search();
        status.setText(wanted.what.isEmpty() ? QString()
                                             : outcome(findNext(area, wanted, direction), direction, wanted));
    };
    auto open = [dialog, &area, &findField, &replaceField, &status](bool replacing) {
        // A selection within one line is what the user wants to find.
        const QString selected = area.selectedText();
        // A selection that holds a line break leaves the find field as it was.
        if (!selected.isEmpty() && !selected.contains(QLatin1Char('\r')) &&
            !selected.contains(QLatin1Char('\n')))
            findField.setText(selected);
        status.clear();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        // Example: select foo and choose Replace…; "Find what" gets foo and the caret goes to
        // "Replace with". With an empty find field, the caret goes to "Find what" instead.
        LineEdit& field = replacing && !findField.text().isEmpty() ? replaceField : findField;
        field.setFocus(Qt::OtherFocusReason);
        field.selectAll();
    };

    page.onClick("Find1", [open] { open(false); });
    page.onClick("Replace1", [open] { open(true); });
    page.onClick("Button301", [find] { find(Direction::Forward); });  // "Find Next"
    page.onClick("Button302", [find] { find(Direction::Backward); }); // "Find Previous"
    // After replaceSelection the next occurrence is searched for forward, so repeated clicks walk
    // through the text.
    page.onClick("Button303", [&area, &replaceField, search, find] {  // "Replace"
        replaceSelection(area, search(), replaceField.text());
        find(Direction::Forward);
    });
    page.onClick("Button304", [&area, &replaceField, &status, search] { // "Replace All"
        const Search wanted = search();
        // An empty find field clears the status and replaces nothing.
        if (wanted.what.isEmpty())
            return status.clear();
        const int count = replaceAll(area, wanted, replaceField.text());
        // Example: 3 replacements read "Replaced 3 occurrences.", 1 takes the singular, and 0
        // reports that the text cannot be found.
        status.setText(count == 0   ? notFound(wanted)
                       : count == 1 ? QStringLiteral("Replaced 1 occurrence.")
                                    : QStringLiteral("Replaced %1 occurrences.").arg(count));
    });
    page.onClick("Button305", [dialog] { dialog->hide(); }); // "Close"

    // Find Next and Find Previous by their keys, in the window and in the dialog; with nothing to find
    // yet they open the dialog.
    for (const auto& [command, keys, direction] :
         {std::tuple{QKeySequence::FindNext, "F3", Direction::Forward},
          std::tuple{QKeySequence::FindPrevious, "Shift+F3", Direction::Backward}}) {
        // One action per key command, owned by the window. Application-wide context lets the keys
        // work in the dialog too, since it is a separate window.
        auto* action = new QAction(&page.window);
        // Ctrl+G, which some desktops also give Find Next, is Go to Line's.
        QList<QKeySequence> shortcuts = standardKeys(command, keys);
        shortcuts.removeAll(QKeySequence(Qt::CTRL | Qt::Key_G));
        action->setShortcuts(shortcuts);
        // The tuple's text ("F3" or "Shift+F3") is passed to standardKeys along with the command.
        action->setShortcutContext(Qt::ApplicationShortcut);
        page.window.addAction(action);
        // direction is copied by an init-capture because a structured binding cannot be captured
        // before C++20. The action is the context object, so the connection ends with it.
        QObject::connect(action, &QAction::triggered, action,
                         [&page, &findField, find, open, direction = direction] {
                             page.commands.run([&] {
                                 if (findField.text().isEmpty())
                                     open(false);
                                 else
                                     find(direction);
                             });
                         });
    }
}

} // namespace pagewick
