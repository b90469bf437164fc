/*
 * Runs the snippet library tab: a list of snippet names, a name field, an editor panel over the
 * text area, and a save confirmation over the editor. The list box is where the names live. Each
 * command copies them into a SnippetList, changes the copy, and shows it back with showList. One
 * hidden field holds the save-name mode, which the double click, Add and Edit set. Another holds
 * the path that Save works out and Ok writes to. The encoding of the snippet opened last is kept
 * in the object and used for every write.
 */
#include "ui/pages/snippet_library_page.h"

#include "document/main_text.h"
#include "document/recovery.h"
#include "document/text_area.h"
#include "settings/snippet_names.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

#include <QCoreApplication>
#include <QPushButton>

namespace pagewick {

namespace {

// Name of the tab page; the two overlay panels name an empty parent instead, so they are not
// placed on this page.
constexpr char kPage[] = "TabSheet12";

// clang-format off
constexpr ControlDecl kControls[] = {
    // Start-up fills the list from "DB/ItemNames.ini" and close writes it back.
    rows::listBox("ListBox1", kPage, {8, 8, 177, 145}, kDesignSnippetNames).withAccessibleName("Snippet names"),
    rows::field("Edit108", kPage, {8, 160, 177, 21}, "Item name to Add or Edit").withAccessibleName("Item name"),
    rows::pictureButton("BitBtn34", kPage, {8, 188, 85, 25}, "Add Item"),
    rows::button("Button89", kPage, {100, 188, 85, 25}, "Edit Item"),
    // The save-name mode and the path that "Ok" writes to.
    rows::field("Edit110", kPage, {8, 222, 85, 21}, kNamedAfterEntry).hidden(),
    rows::field("Edit112", kPage, {100, 222, 85, 21}).hidden(),

    // The snippet editor lies over the text area.
    rows::panel("Panel65", "", {8, 24, 425, 369}).withColour(colours::kNavy).hidden(),
    rows::memo("Memo11", "Panel65", {8, 8, 409, 321}).withAccessibleName("Snippet text"),
    rows::pictureButton("BitBtn35", "Panel65", {8, 337, 75, 25}, "Save"),
    rows::button("Button88", "Panel65", {342, 337, 75, 25}, "Close"),

    // The save confirmation lies over the editor.
    rows::panel("Panel66", "", {80, 280, 337, 65}).hidden(),
    rows::label("Label88", "Panel66", {8, 8, 321, 16}, "Saving as : "),
    rows::button("Button91", "Panel66", {88, 32, 75, 25}, "Ok"),
    rows::button("Button92", "Panel66", {174, 32, 75, 25}, "Cancel"),
};
// clang-format on

// The list as the library's commands take it.
SnippetList snippetListOf(const ListBox& box) {
    // Copies every name in row order; the selection is the first selected row, or -1 when none is
    // selected.
    SnippetList list;
    for (int i = 0; i < box.count(); ++i)
        list.names.push_back(box.item(i)->text().toStdString());
    const auto selected = box.selectedItems();
    list.selected = selected.isEmpty() ? -1 : box.row(selected.constFirst());
    return list;
}

// Makes the box match the list without rebuilding it: extra rows are deleted from the end, kept
// rows are renamed, and missing ones are appended. For example, with 4 rows and a list of 2, rows
// 3 and then 2 go, and rows 0 and 1 take the new names.
void showList(ListBox& box, const SnippetList& list) {
    const int count = static_cast<int>(list.names.size());
    // takeItem removes the row and hands over its item, which is deleted here.
    while (box.count() > count)
        delete box.takeItem(box.count() - 1);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromStdString(list.names[static_cast<std::size_t>(i)]);
        if (i < box.count())
            box.item(i)->setText(name);
        else
            box.addItem(name);
    }
    // -1 leaves no row current and nothing selected; any other value becomes the current row.
    if (list.selected < 0) {
        box.clearSelection();
        box.setCurrentRow(-1);
    } else {
        box.setCurrentRow(list.selected);
    }
}

} // namespace

SnippetLibraryPage::SnippetLibraryPage(const PageContext& page) : page_(page) {
    page.build(kControls);
    auto& list = page.get<ListBox>("ListBox1");
    auto& nameField = page.get<LineEdit>("Edit108");
    auto& mode = page.get<LineEdit>("Edit110");
    auto& target = page.get<LineEdit>("Edit112");
    auto& editorPanel = page.get<Panel>("Panel65");
    auto& editor = page.get<TextArea>("Memo11");
    auto& closeButton = page.get<QPushButton>("Button88");
    auto& confirmation = page.get<Panel>("Panel66");
    auto& savingAs = page.get<Label>("Label88");
    TextArea& mainText = page.text.memo();

    // Lines stay whole: the editor scrolls both ways.
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Closing the editor hands the focus back to the document, where its text is pasted.
    auto closeEditor = [&editorPanel, &mainText] {
        editorPanel.hide();
        mainText.setFocus();
    };

    // A double click opens the selected snippet in the editor: the mode becomes named-after-entry
    // and Close is shown.
    page.onDoubleClick("ListBox1", [this, &list, &mode, &closeButton, &editor, &editorPanel] {
        setTextOf(mode, kNamedAfterEntry);
        closeButton.show();
        editor.setText({});
        // The text and encoding are reset before the read, so the defaults stand until the
        // snippet's own replace them.
        encoding_ = SnippetText{}.encoding;
        const SnippetText snippet = readSnippet(snippetPath(selectedName(snippetListOf(list))));
        editor.setText(QString::fromStdString(snippet.text));
        // Loaded text counts as unchanged, so mayClose asks nothing until it is edited.
        editor.document()->setModified(false);
        encoding_ = snippet.encoding;
        editorPanel.show();
    });
    page.onClick("Button88", closeEditor);

    // Add puts the typed name into the list and opens the editor with Close hidden, so the editor
    // is left through Save and then Ok.
    page.onClick("BitBtn34", [&list, &nameField, &mode, &closeButton, &editorPanel] { // "Add Item"
        setTextOf(mode, kNamedAfterEntry);
        SnippetList names = snippetListOf(list);
        addItem(names, textOf(nameField));
        showList(list, names);
        closeButton.hide();
        editorPanel.show();
    });
    // Edit renames the selected entry to the typed name and sets the named-after-field mode, again
    // with Close hidden.
    page.onClick("Button89", [&list, &nameField, &mode, &closeButton, &editorPanel] { // "Edit Item"
        editorPanel.show();
        closeButton.hide();
        setTextOf(mode, kNamedAfterField);
        SnippetList names = snippetListOf(list);
        renameSelected(names, textOf(nameField));
        showList(list, names);
    });

    page.onClick("BitBtn35", [&list, &nameField, &mode, &target, &savingAs, &confirmation] { // "Save"
        // The path depends on the mode, the list and the typed name; it is kept in the hidden
        // Edit112 until Ok writes to it.
        const std::string path = saveTarget(textOf(mode), snippetListOf(list), textOf(nameField));
        setTextOf(target, path);
        savingAs.setText(QString::fromStdString(savingAsCaption(path)));
        // raise puts the confirmation above the editor panel it overlaps.
        confirmation.raise();
        confirmation.show();
    });
    page.onClick("Button91", [this, &target, &confirmation, closeEditor] { // "Ok"
        // Ok writes to the path stored at Save, not to one worked out now.
        write(textOf(target));
        confirmation.hide();
        closeEditor();
    });
    // Cancel only hides the confirmation; the editor stays open with its text.
    page.onClick("Button92", [&confirmation] { confirmation.hide(); }); // "Cancel"
}

void SnippetLibraryPage::write(const std::string& target) {
    auto& editor = page_.get<TextArea>("Memo11");
    // The text is written in the encoding of the snippet opened last, or in the default if none
    // was opened.
    const std::size_t references = writeSnippet(target, {editor.text().toStdString(), encoding_});
    editor.document()->setModified(false);
    if (references > 0)
        page_.platform.showMessage(QCoreApplication::applicationName(),
                                   QString::fromStdString(characterReferencesNotice(references)));
}

void SnippetLibraryPage::keepForRecovery(Recovery& recovery) {
    recovery.watch(
        QStringLiteral("snippet"), page_.get<TextArea>("Memo11"),
        [this](RecoveryCopy& copy) {
            // The title names the selected entry, or the typed name when nothing is selected.
            const SnippetList list = snippetListOf(page_.get<ListBox>("ListBox1"));
            copy.title = QStringLiteral("the snippet %1")
                             .arg(QString::fromStdString(
                                 list.selected >= 0 ? list.names[static_cast<std::size_t>(list.selected)]
                                                    : textOf(page_.get<LineEdit>("Edit108"))));
            copy.encoding = encoding_;
        },
        [this](const RecoveryCopy& copy) {
            auto& editor = page_.get<TextArea>("Memo11");
            editor.setText(copy.text);
            // Recovered text counts as unsaved, so closing asks about it.
            editor.document()->setModified(true);
            encoding_ = copy.encoding;
            // The editor panel is shown so the restored text can be seen.
            page_.get<Panel>("Panel65").show();
        });
}

bool SnippetLibraryPage::mayClose() {
    if (!page_.get<TextArea>("Memo11").document()->isModified())
        return true;
    const SnippetList list = snippetListOf(page_.get<ListBox>("ListBox1"));
    // The question names the snippet the same way the recovery title does.
    const QString question =
        QStringLiteral("Save the changes to the snippet %1?")
            .arg(QString::fromStdString(list.selected >= 0 ? selectedName(list)
                                                           : textOf(page_.get<LineEdit>("Edit108"))));
    // Choosing to save writes to the path worked out from the current mode, list and name, as Save
    // would, but without the confirmation; the callback always returns true.
    return mayDiscardAfterAsking(page_.platform, question, [&] {
        write(
            saveTarget(textOf(page_.get<LineEdit>("Edit110")), list, textOf(page_.get<LineEdit>("Edit108"))));
        return true;
    });
}

} // namespace pagewick
