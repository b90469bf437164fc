/*
 * Builds the HTML tab and wires each button to insert one piece of markup into the main text,
 * using the fields beside it as they read at the moment of the click. Small helpers fix the page
 * name and the row heights. The widget references taken in the constructor are captured by
 * reference and read on each click. A table is written in three steps, start, row and end, and
 * each step has its own button. The Lists button is declared here, but its click is wired in
 * ListBuilderPanel.
 */
#include "ui/pages/html_page.h"

#include "document/main_text.h"
#include "toolbar/html_tab.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet1";

constexpr ControlDecl button(const char* name, Bounds at, const char* caption, const char* hint) {
    return rows::button(name, kPage, at, caption).withHint(hint);
}

constexpr ControlDecl field(const char* name, int left, int top, int width, const char* text) {
    return rows::field(name, kPage, {left, top, width, 21}, text);
}

// A label stands level with the text of the field beside it.
constexpr ControlDecl label(const char* name, int left, int top, int width, const char* caption) {
    // top + 3 places a 16-high label level with the text of a 21-high field at the same top; for
    // example, a field at 30 gets its label at 33.
    return rows::label(name, kPage, {left, top + 3, width, 16}, caption);
}

constexpr ControlDecl alignment(const char* name, int left, const char* hint) {
    // The alignment buttons have no caption, so their hints name them. At lefts 124, 146 and 168
    // and 20 wide, each leaves 2 pixels before the next.
    return rows::radio(name, kPage, {left, 174, 20, 17}).withHint(hint);
}

constexpr const char* kFileHint = "Double click to open a dialog box ";

// clang-format off
constexpr ControlDecl kControls[] = {
    button("Button10", {4, 6, 57, 21}, "Picture", "Picture tag"),
    field("Edit6", 66, 6, 123, "some.jpg").withHint(kFileHint).withAccessibleName("Picture file"),
    label("Label7", 66, 30, 34, "Height"), field("Edit14", 100, 30, 28, "0"),
    label("Label8", 132, 30, 30, "Width"), field("Edit15", 162, 30, 27, "0"),
    button("Button11", {4, 60, 57, 21}, "Link", "Link tag"),
    field("Edit7", 66, 60, 123, "http://www.example.com/").withHint(kFileHint).withAccessibleName("Link address"),
    field("Edit8", 66, 84, 123, "Message here").withHint("Link message"),
    button("Button34", {4, 114, 57, 21}, "TableSp.", "Table spacing"),
    field("Edit1", 66, 114, 38, "0").withHint("Border"),
    field("Edit2", 108, 114, 38, "0").withHint("Cellspacing"),
    field("Edit3", 150, 114, 39, "0").withHint("Cellpading"),
    button("Button27", {4, 140, 57, 21}, "TableRow", "Table row tag"),
    field("Edit5", 66, 140, 38, "0").withHint("Table row"),
    button("Button33", {108, 140, 81, 21}, "</TABLE>", "End table tag"),
    button("Button45", {4, 172, 57, 54}, "Lists", "Lists"),
    button("Button46", {66, 172, 53, 21}, "Align=", "Align tag ( left, center or right)"),
    alignment("RadioButton11", 124, "Left").checkedAtStart(),
    alignment("RadioButton12", 146, "Center"),
    alignment("RadioButton13", 168, "Right"),
    button("Button44", {66, 205, 53, 21}, "Alt=", "Alternative text"),
    field("Edit21", 124, 205, 65, "Alt. text"),
};
// clang-format on

constexpr std::pair<const char*, Alignment> kAlignments[] = {
    {"RadioButton11", Alignment::Left},
    {"RadioButton12", Alignment::Center},
    {"RadioButton13", Alignment::Right},
};

} // namespace

std::span<const ControlDecl> HtmlPage::controls() {
    return kControls;
}

HtmlPage::HtmlPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;
    // The lambda shortens the repeated lookups; each reference it returns points at a built
    // control, which the handlers read later.
    auto field = [&page](const char* name) -> const LineEdit& { return page.get<LineEdit>(name); };

    const auto& picture = field("Edit6");
    const auto& height = field("Edit14");
    const auto& width = field("Edit15");
    page.onClick("Button10", [&] {
        text.insertPieces(pictureTag({textOf(picture), textOf(height), textOf(width)}));
    });
    // The picture field opens a dialog limited to OpenType::Jpg.
    page.pickFileOnDoubleClick("Edit6", OpenType::Jpg);

    const auto& address = field("Edit7");
    const auto& message = field("Edit8");
    page.onClick("Button11", [&] { text.insertPieces(linkTag({textOf(address), textOf(message)})); });
    // The link address opens the dialog with the default file kind.
    page.pickFileOnDoubleClick("Edit7");

    const auto& border = field("Edit1");
    const auto& spacing = field("Edit2");
    const auto& padding = field("Edit3");
    page.onClick("Button34", [&] {
        text.insertPieces(tableStart({textOf(border), textOf(spacing), textOf(padding)}));
    });
    const auto& headerCells = field("Edit5");
    page.onClick("Button27", [&] {
        // "<TR>" stays in the text when the count turns out not to be a number.
        text.insertPieces(tableRowStart());
        // The header-cell count is passed on as text, exactly as typed.
        text.insertPieces(tableRowCells(textOf(headerCells)));
    });
    page.onClick("Button33", [&text] { text.insertPieces(tableEnd()); });

    const RadioGroup alignments(page, kAlignments);
    page.onClick("Button46", [&text, alignments] {
        // checked() gives no value when no button is checked, and then nothing is inserted. This
        // handler does not fall back to the first button the way checkedOrFirst does elsewhere.
        if (const auto alignment = alignments.checked())
            text.insertPieces(alignAttribute(*alignment));
    });
    const auto& alternative = field("Edit21");
    // The alternative text is read from Edit21 when the button is clicked.
    page.onClick("Button44", [&] { text.insertPieces(altAttribute(textOf(alternative))); });
}

} // namespace pagewick
