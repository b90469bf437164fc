/*
 * Declares this tab's controls as one constant table, builds them, and wires the buttons. "Add
 * Filter" inserts the filtered-picture pieces into the main text at once. "Switch", "Move" and
 * "Set" insert nothing here; requestPageOnClick ties each of them to an example-page kind. The
 * three settings functions look up their line edits once and return closures that read the fields
 * each time they are called. Those closures hold references to the widgets, so the widgets must
 * outlive them. The radio groups are copied into the closure instead.
 */
#include "ui/pages/scriptlets_page.h"

#include "document/main_text.h"
#include "examples/example_pages.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

namespace pagewick {

namespace {

// Name of the tab page that every top-level control of the table is placed on; the radio buttons
// and the edits of the click page name it too.
constexpr char kPage[] = "TabSheet3";

// Shared hint of the three file fields that open a file dialog on a double click; its trailing
// space is part of the hint as shown.
constexpr const char* kFileHint = "Double click to open a dialog box ";

// A radio button of a direction pair: no caption, its hint names the direction.
constexpr ControlDecl direction(const char* name, const char* pair, int left, const char* hint) {
    // Each pair panel is 46 wide, and buttons at lefts 3 and 24, each 20 wide, sit side by side
    // inside it: 3..23 and 24..44.
    return rows::radio(name, pair, {left, 2, 20, 17}).withHint(hint);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    // The filtered picture.
    rows::button("Button41", kPage, {4, 4, 70, 23}, "Add Filter"),
    rows::combo("ComboBox1", kPage, {78, 5, 115, 21}, kFilters, "Filters"),
    rows::field("Edit4", kPage, {4, 31, 189, 21}, "some.jpg").withHint(kFileHint).withAccessibleName("Filter picture"),

    // The page-switch page.
    rows::button("Button32", kPage, {4, 60, 56, 23}, "Switch"),
    rows::field("Edit16", kPage, {64, 61, 129, 21}, "some.htm").withHint(kFileHint).withAccessibleName("Page to include"),

    // The moving picture: where it starts, and which way it moves.
    rows::button("Button40", kPage, {4, 91, 56, 23}, "Move"),
    rows::field("Edit17", kPage, {64, 92, 129, 21}, "some.jpg").withHint(kFileHint).withAccessibleName("Moving picture"),
    rows::field("Edit18", kPage, {4, 118, 44, 21}, "-150").withAccessibleName("Start top offset"),
    rows::panel("Panel122", kPage, {50, 118, 46, 21}),
    direction("RadioButton23", "Panel122", 3, "Top").checkedAtStart(),
    direction("RadioButton24", "Panel122", 24, "Bottom"),
    rows::field("Edit19", kPage, {101, 118, 44, 21}, "-150").withAccessibleName("Start left offset"),
    rows::panel("Panel123", kPage, {147, 118, 46, 21}),
    direction("RadioButton25", "Panel123", 3, "Left").checkedAtStart(),
    direction("RadioButton26", "Panel123", 24, "Right"),

    // The click-to-change text page.
    rows::field("Edit48", kPage, {4, 147, 56, 21}, "green").withAccessibleName("Color after the click"),
    rows::field("Edit45", kPage, {64, 147, 129, 21}, "Heading here").withAccessibleName("Heading"),
    rows::field("Edit46", kPage, {4, 171, 189, 21}, "Before-Click text here ").withAccessibleName("Text before the click"),
    rows::field("Edit49", kPage, {4, 195, 189, 21}, "After-Click text here").withAccessibleName("Text after the click"),
    rows::button("Button59", kPage, {4, 221, 189, 25}, "Set"),
};
// clang-format on

constexpr std::pair<const char*, VerticalDirection> kVertical[] = {
    {"RadioButton23", VerticalDirection::Top},
    {"RadioButton24", VerticalDirection::Bottom},
};
// Pairs each radio button's name with the direction it stands for, the way RadioGroup takes them
// in movingPictureSettings; kVertical does the same for the vertical pair.
constexpr std::pair<const char*, HorizontalDirection> kHorizontal[] = {
    {"RadioButton25", HorizontalDirection::Left},
    {"RadioButton26", HorizontalDirection::Right},
};

} // namespace

// Only the included page's file name is read; the closure refers to Edit16 itself, so each call
// sees the text as it stands then.
std::function<PageSwitchFields()> pageSwitchSettings(const PageContext& page) {
    const auto& included = page.get<LineEdit>("Edit16");
    return [&included]() -> PageSwitchFields { return {textOf(included)}; };
}

std::function<MovingPictureFields()> movingPictureSettings(const PageContext& page) {
    const auto& picture = page.get<LineEdit>("Edit17");
    const auto& top = page.get<LineEdit>("Edit18");
    const auto& left = page.get<LineEdit>("Edit19");
    // The groups are built here, once, and copied into the closure, which reads the checked button
    // at each call.
    const RadioGroup vertical(page, kVertical);
    const RadioGroup horizontal(page, kHorizontal);
    // The [&] part captures picture, top and left, which are references to the widgets, so the
    // returned function must not outlive those controls.
    return [&, vertical, horizontal]() -> MovingPictureFields {
        // The offsets go on as typed, for example the default "-150"; no number is parsed here.
        return {textOf(picture), textOf(top), textOf(left), vertical.checkedOrFirst(),
                horizontal.checkedOrFirst()};
    };
}

// The fields are read in the order colour, heading, before, after, because aggregate
// initialisation fills ClickTextFields' members in their declared order.
std::function<ClickTextFields()> clickTextSettings(const PageContext& page) {
    const auto& colour = page.get<LineEdit>("Edit48");
    const auto& heading = page.get<LineEdit>("Edit45");
    const auto& before = page.get<LineEdit>("Edit46");
    const auto& after = page.get<LineEdit>("Edit49");
    return [&]() -> ClickTextFields {
        return {textOf(colour), textOf(heading), textOf(before), textOf(after)};
    };
}

// Returns the same table the constructor builds, so the list of pages can declare the controls
// without building the page.
std::span<const ControlDecl> ScriptletsPage::controls() {
    return kControls;
}

ScriptletsPage::ScriptletsPage(const PageContext& page) {
    // The controls must exist before get and onClick name them, so the build comes first.
    page.build(kControls);
    MainText& text = page.text;

    const auto& picture = page.get<LineEdit>("Edit4");
    const auto& filters = page.get<ComboBox>("ComboBox1");
    // The handler reaches the widgets and the main text through the references it captures, and
    // reads them at each press.
    page.onClick("Button41", [&] { // "Add Filter": the chosen entry counts, typed text does not
        text.insertPieces(filterPicture({textOf(picture), filters.currentIndex()}));
    });
    // Double-clicking the filter field opens a dialog of JPEG type; the other two file fields pass
    // no type.
    page.pickFileOnDoubleClick("Edit4", OpenType::Jpg);

    // The kind is the only thing that tells the three example requests apart.
    requestPageOnClick(page, "Button32", kPageSwitchKind); // "Switch"
    page.pickFileOnDoubleClick("Edit16");
    requestPageOnClick(page, "Button40", kMovingPictureKind); // "Move"
    page.pickFileOnDoubleClick("Edit17");
    requestPageOnClick(page, "Button59", kClickTextKind); // "Set"
}

} // namespace pagewick
