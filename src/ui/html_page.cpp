/*
 * Builds the HTML tab page's controls from a table and connects each button to a command. The
 * command reads the fields beside the button at click time and inserts the matching HTML pieces
 * into the main text. Every row hangs under TabSheet1, so the table is built without a client
 * area. Double-clicking the picture field or the link field hands that field to the file picker.
 */
#include "ui/html_page.h"

#include "document/file_commands.h"
#include "document/main_text.h"
#include "toolbar/html_tab.h"
#include "ui/widgets.h"

#include <QRadioButton>

namespace pagewick {

namespace {

using K = ControlKind;

constexpr int kJpgType = 5; // the open dialog's "JPG" file type

constexpr ControlDecl button(const char* name, int left, int top, int width, int height, const char* caption,
                             const char* hint) {
    return {.kind = K::Button,
            .name = name,
            .parent = "TabSheet1",
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .hint = hint};
}

// Edit fields are 21 high, the height the labels and buttons of a row are lined up with.
constexpr ControlDecl field(const char* name, int left, int top, int width, const char* text,
                            const char* hint = "") {
    return {.kind = K::Edit,
            .name = name,
            .parent = "TabSheet1",
            .left = left,
            .top = top,
            .width = width,
            .height = 21,
            .hint = hint,
            .text = text};
}

// A label sits 3 pixels below its row's top, which roughly centres its 16-high text on a 21-high
// field beside it: a row at 30 puts the label at 33.
constexpr ControlDecl label(const char* name, int left, int top, int width, const char* caption) {
    return {.kind = K::Label,
            .name = name,
            .parent = "TabSheet1",
            .left = left,
            .top = top + 3,
            .width = width,
            .height = 16,
            .caption = caption};
}

// The alignment buttons share the row at 174 and the parent TabSheet1, so checking one unchecks
// the others; only Left starts checked.
constexpr ControlDecl alignment(const char* name, int left, const char* hint, bool checked = false) {
    return {.kind = K::RadioButton,
            .name = name,
            .parent = "TabSheet1",
            .left = left,
            .top = 174,
            .width = 20,
            .height = 17,
            .hint = hint,
            .checked = checked};
}

constexpr const char* kFileHint = "Double click to open a dialog box ";

// clang-format off
constexpr ControlDecl kControls[] = {
    button("Button10", 4, 6, 57, 21, "Picture", "Picture tag"),
    field("Edit6", 66, 6, 123, "some.jpg", kFileHint),
    label("Label7", 66, 30, 34, "Height"), field("Edit14", 100, 30, 28, "0"),
    label("Label8", 132, 30, 30, "Width"), field("Edit15", 162, 30, 27, "0"),
    button("Button11", 4, 60, 57, 21, "Link", "Link tag"),
    field("Edit7", 66, 60, 123, "http://www.example.com/", kFileHint),
    field("Edit8", 66, 84, 123, "Message here", "Link message"),
    button("Button34", 4, 114, 57, 21, "TableSp.", "Table spacing"),
    field("Edit1", 66, 114, 38, "0", "Border"),
    field("Edit2", 108, 114, 38, "0", "Cellspacing"),
    field("Edit3", 150, 114, 39, "0", "Cellpading"),
    button("Button27", 4, 140, 57, 21, "TableRow", "Table row tag"),
    field("Edit5", 66, 140, 38, "0", "Table row"),
    button("Button33", 108, 140, 81, 21, "</TABLE>", "End table tag"),
    button("Button45", 4, 172, 57, 54, "Lists", "Lists"),
    button("Button46", 66, 172, 53, 21, "Align=", "Align tag ( left, center or right)"),
    alignment("RadioButton11", 124, "Left", true),
    alignment("RadioButton12", 146, "Center"),
    alignment("RadioButton13", 168, "Right"),
    button("Button44", 66, 205, 53, 21, "Alt=", "Alternative text"),
    field("Edit21", 124, 205, 65, "Alt. text"),
};
// clang-format on

constexpr std::pair<const char*, Alignment> kAlignments[] = {
    {"RadioButton11", Alignment::Left},
    {"RadioButton12", Alignment::Center},
    {"RadioButton13", Alignment::Right},
};

// Reads a field's current text. A missing name, or a control that is not an edit field, throws
// logic_error, which Commands::run reports as a failed command.
std::string textOf(const ControlRegistry& controls, const char* name) {
    return controls.get<LineEdit>(QString::fromUtf8(name))->text().toStdString();
}

} // namespace

HtmlPage::HtmlPage(ControlRegistry& controls, const Commands& commands, MainText& text, FileCommands& files)
    : controls_(controls), text_(text) {
    // The controls must exist before any onClick or onDoubleClick below, because those throw for a
    // name that is not registered yet. The handlers capture this and files, so both must outlive
    // the controls.
    buildControls(controls, nullptr, kControls);
    commands.onClick(QStringLiteral("Button10"), [this] { Button10Click(); });
    commands.onClick(QStringLiteral("Button11"), [this] {
        text_.insertPieces(linkTag({textOf(controls_, "Edit7"), textOf(controls_, "Edit8")}));
    });
    commands.onClick(QStringLiteral("Button34"), [this] {
        text_.insertPieces(
            tableStart({textOf(controls_, "Edit1"), textOf(controls_, "Edit2"), textOf(controls_, "Edit3")}));
    });
    commands.onClick(QStringLiteral("Button27"), [this] { Button27Click(); });
    commands.onClick(QStringLiteral("Button33"), [this] { text_.insertPieces(tableEnd()); });
    commands.onClick(QStringLiteral("Button46"), [this] { Button46Click(); });
    commands.onClick(QStringLiteral("Button44"),
                     [this] { text_.insertPieces(altAttribute(textOf(controls_, "Edit21"))); });
    // The picture field opens the file picker on the JPG type; the link field below uses the
    // picker's default type.
    commands.onDoubleClick(QStringLiteral("Edit6"), [this, &files] {
        files.pickFile(*controls_.get<LineEdit>(QStringLiteral("Edit6")), kJpgType);
    });
    commands.onDoubleClick(QStringLiteral("Edit7"), [this, &files] {
        files.pickFile(*controls_.get<LineEdit>(QStringLiteral("Edit7")));
    });
}

void HtmlPage::Button10Click() {
    text_.insertPieces(
        pictureTag({textOf(controls_, "Edit6"), textOf(controls_, "Edit14"), textOf(controls_, "Edit15")}));
}

void HtmlPage::Button27Click() {
    // "<TR>" stays in the text when the count turns out not to be a number.
    text_.insertPieces(tableRowStart());
    // When tableRowCells throws, Commands::run shows the error, and the row start already inserted
    // is not taken back.
    text_.insertPieces(tableRowCells(textOf(controls_, "Edit5")));
}

void HtmlPage::Button46Click() {
    // Inserts the attribute of the checked alignment. Because the buttons are exclusive, at most
    // one attribute is inserted, and none if no button is checked.
    for (const auto& [name, alignment] : kAlignments)
        if (controls_.get<QRadioButton>(QString::fromUtf8(name))->isChecked())
            text_.insertPieces(alignAttribute(alignment));
}

} // namespace pagewick
