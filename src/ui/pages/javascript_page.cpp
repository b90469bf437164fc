/*
 * Builds the JavaScript tab. Its buttons insert the opening and closing script tags, an empty
 * function frame named from Edit36, and a one-line statement. The statement's kind comes from a
 * nine-button radio group and its text from Edit37. Each insertion reads its field at the moment
 * of the click.
 */
#include "ui/pages/javascript_page.h"

#include "document/main_text.h"
#include "tabs/javascript.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet4";

constexpr ControlDecl button(const char* name, Bounds at, const char* caption) {
    return rows::button(name, kPage, at, caption);
}

constexpr ControlDecl field(const char* name, int top) {
    // The field has no starting text, and its 123 width ends at 189, level with the other tabs.
    return rows::field(name, kPage, {66, top, 123, 21});
}

// The statement kinds stand in two columns.
constexpr ControlDecl kind(const char* name, int column, int row, const char* caption) {
    // Column 0 sits at x 8 and column 1 at x 104, and rows step 19 down from 118. For example,
    // "while" in column 1, row 4, spans 194 to 211, above the closing button at 222.
    return rows::radio(name, kPage, {8 + column * 96, 118 + row * 19, 88, 17}, caption);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::label("Label36", kPage, {4, 4, 189, 20}, "Java Script").withFont({"MS Sans Serif", 10, true}),
    button("Button50", {4, 30, 89, 21}, "<SCRIPT>"),
    button("Button51", {4, 60, 57, 21}, "function"), field("Edit36", 60),
    button("Button52", {4, 88, 57, 21}, "Statement"), field("Edit37", 88),
    kind("RadioButton19", 0, 0, "alert").checkedAtStart(),
    kind("RadioButton20", 0, 1, "Doc.write"),
    kind("RadioButton21", 0, 2, "confirm"),
    kind("RadioButton22", 0, 3, "prompt"),
    kind("RadioButton37", 1, 0, "if"),
    kind("RadioButton38", 1, 1, "else if"),
    kind("RadioButton39", 1, 2, "else"),
    kind("RadioButton40", 1, 3, "for"),
    kind("RadioButton41", 1, 4, "while"),
    button("Button53", {4, 222, 89, 21}, "</SCRIPT>"),
};
// clang-format on

constexpr std::pair<const char*, StatementKind> kKinds[] = {
    {"RadioButton19", StatementKind::Alert},
    {"RadioButton21", StatementKind::Confirm},
    {"RadioButton20", StatementKind::DocumentWrite},
    {"RadioButton22", StatementKind::Prompt},
    {"RadioButton37", StatementKind::If},
    {"RadioButton38", StatementKind::ElseIf},
    {"RadioButton39", StatementKind::Else},
    {"RadioButton40", StatementKind::For},
    {"RadioButton41", StatementKind::While},
};

} // namespace

std::span<const ControlDecl> JavaScriptPage::controls() {
    return kControls;
}

JavaScriptPage::JavaScriptPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;

    page.onClick("Button50", [&text] { text.insertPieces(scriptStart()); });
    page.onClick("Button53", [&text] { text.insertPieces(scriptEnd()); });

    const auto& name = page.get<LineEdit>("Edit36");
    page.onClick("Button51", [&text, &name] { text.insertPieces(functionFrame(textOf(name))); });

    const auto& statementText = page.get<LineEdit>("Edit37");
    // Pairs are matched by name, so the table's order (RadioButton21 before RadioButton20) need
    // not follow the layout; its first pair, alert, is the button checked at start.
    const RadioGroup kinds(page, kKinds);
    // The kind and the text are both read at click time, so changing the radio or the field
    // between clicks changes only the next statement.
    page.onClick("Button52", [&text, &statementText, kinds] {
        text.insertPieces(statement({kinds.checkedOrFirst(), textOf(statementText)}));
    });
}

} // namespace pagewick
