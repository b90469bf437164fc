/*
 * Builds the HTML-application tab as a column of attribute rows and exposes applicationSettings.
 * That function looks the tab's controls up once and returns a closure that reads them into
 * ApplicationFields on each call. Small constexpr helpers fix a label column and a control column,
 * so every control shares one left edge and one width. Six Y/N panels each form a radio group, and
 * each group's pair table maps its buttons to true or false. The Make button requests the example
 * page of the application kind, and the icon field opens a file dialog on double click.
 */
#include "ui/pages/html_application_page.h"

#include "examples/example_pages.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet11";

constexpr const char* kFileHint = "Double click to open a dialog box ";

// Each attribute has a row: its name on the left, its control on the right.
constexpr int kControlLeft = 110;
// Worked layout: a label runs from 4 to 108 (kControlLeft - 6 = 104 wide), which leaves 2 pixels
// before the controls that start at 110 and end at 193.
constexpr int kControlWidth = 83;

constexpr ControlDecl name(const char* label, int top, const char* caption) {
    // The label sits 2 pixels below the top of its control, so the label's text lines up with the
    // control's text.
    return rows::label(label, kPage, {4, top + 2, kControlLeft - 6, 16}, caption);
}
constexpr ControlDecl field(const char* name, int top, const char* text) {
    return rows::field(name, kPage, {kControlLeft, top, kControlWidth, 19}, text);
}
constexpr ControlDecl combo(const char* name, int top, std::span<const char* const> items) {
    // items.front() is taken as the starting text, so each item list passed here must be
    // non-empty.
    return rows::combo(name, kPage, {kControlLeft, top, kControlWidth, 19}, items, items.front());
}
// A "Y" / "N" pair on a panel of its own, one group.
constexpr ControlDecl pair(const char* panel, int top) {
    return rows::panel(panel, kPage, {kControlLeft, top, kControlWidth, 18});
}
constexpr ControlDecl yes(const char* name, const char* panel) {
    // Y spans 4 to 40 and N spans 44 to 80, so both fit inside the 83-wide panel.
    return rows::radio(name, panel, {4, 1, 36, 16}, "Y");
}
constexpr ControlDecl no(const char* name, const char* panel) {
    return rows::radio(name, panel, {44, 1, 36, 16}, "N");
}

// clang-format off
constexpr ControlDecl kControls[] = {
    name("Label138", 3, "APPLICATION ID="), field("Edit99", 3, "oHTA"),
    name("Label139", 22, "APPLICATIONNAME="), field("Edit100", 22, "MyApp"),
    name("Label140", 41, "BORDER="), combo("ComboBox14", 41, kApplicationBorders),
    name("Label141", 60, "BORDERSTYLE="), combo("ComboBox15", 60, kApplicationBorderStyles),
    name("Label142", 79, "CAPTION="), pair("Panel124", 79),
    yes("RadioButton70", "Panel124").checkedAtStart(), no("RadioButton71", "Panel124"),
    name("Label143", 97, "ICON="), field("Edit101", 97, "any.ico").withHint(kFileHint),
    name("Label144", 116, "MAXIMIZEBUTTON="), pair("Panel125", 116),
    yes("RadioButton73", "Panel125").checkedAtStart(), no("RadioButton72", "Panel125"),
    name("Label145", 134, "MINIMIZEBUTTON="), pair("Panel126", 134),
    yes("RadioButton74", "Panel126").checkedAtStart(), no("RadioButton75", "Panel126"),
    name("Label146", 152, "SHOWINTASKBAR="), pair("Panel127", 152),
    yes("RadioButton76", "Panel127").checkedAtStart(), no("RadioButton77", "Panel127"),
    name("Label147", 170, "SINGLEINSTANCE="), pair("Panel128", 170),
    yes("RadioButton78", "Panel128"), no("RadioButton79", "Panel128").checkedAtStart(),
    name("Label148", 188, "SYSMENU="), pair("Panel129", 188),
    yes("RadioButton80", "Panel129").checkedAtStart(), no("RadioButton81", "Panel129"),
    name("Label149", 206, "VERSION="),
    rows::field("Edit102", kPage, {kControlLeft, 206, 36, 19}, "1.0"),
    rows::pictureButton("BitBtn31", kPage, {kControlLeft + 40, 206, kControlWidth - 40, 19}, "Make"),
    name("Label150", 225, "WINDOWSTATE="), combo("ComboBox16", 225, kApplicationWindowStates),
};
// clang-format on

// Each pair: "Y" first.
constexpr std::pair<const char*, bool> kCaption[] = {{"RadioButton70", true}, {"RadioButton71", false}};
// Pairs are matched by name, not by number: here RadioButton73 is the Y button and RadioButton72
// the N button, as declared in kControls.
constexpr std::pair<const char*, bool> kMaximize[] = {{"RadioButton73", true}, {"RadioButton72", false}};
constexpr std::pair<const char*, bool> kMinimize[] = {{"RadioButton74", true}, {"RadioButton75", false}};
constexpr std::pair<const char*, bool> kTaskbar[] = {{"RadioButton76", true}, {"RadioButton77", false}};
// SINGLEINSTANCE is the one pair whose N button is checked at start.
constexpr std::pair<const char*, bool> kSingle[] = {{"RadioButton78", true}, {"RadioButton79", false}};
constexpr std::pair<const char*, bool> kSystemMenu[] = {{"RadioButton80", true}, {"RadioButton81", false}};

} // namespace

// The page must already be built, since every control is looked up by name here.
std::function<ApplicationFields()> applicationSettings(const PageContext& page) {
    const auto& id = page.get<LineEdit>("Edit99");
    const auto& name = page.get<LineEdit>("Edit100");
    const auto& border = page.get<ComboBox>("ComboBox14");
    const auto& borderStyle = page.get<ComboBox>("ComboBox15");
    const auto& icon = page.get<LineEdit>("Edit101");
    const auto& version = page.get<LineEdit>("Edit102");
    const auto& windowState = page.get<ComboBox>("ComboBox16");
    const RadioGroup caption(page, kCaption);
    const RadioGroup maximize(page, kMaximize);
    const RadioGroup minimize(page, kMinimize);
    const RadioGroup taskbar(page, kTaskbar);
    const RadioGroup single(page, kSingle);
    const RadioGroup systemMenu(page, kSystemMenu);
    // The six RadioGroup locals are copied into the closure; [&] takes only the widget references,
    // which are read on each call.
    return [&, caption, maximize, minimize, taskbar, single, systemMenu]() -> ApplicationFields {
        return {.id = textOf(id),
                .name = textOf(name),
                .border = textOf(border),
                .borderStyle = textOf(borderStyle),
                .caption = caption.checkedOrFirst(),
                .icon = textOf(icon),
                .maximizeButton = maximize.checkedOrFirst(),
                .minimizeButton = minimize.checkedOrFirst(),
                .showInTaskbar = taskbar.checkedOrFirst(),
                .singleInstance = single.checkedOrFirst(),
                .systemMenu = systemMenu.checkedOrFirst(),
                .version = textOf(version),
                .windowState = textOf(windowState)};
    };
}

std::span<const ControlDecl> HtmlApplicationPage::controls() {
    return kControls;
}

HtmlApplicationPage::HtmlApplicationPage(const PageContext& page) {
    page.build(kControls);
    // Make shares the VERSION row: the field is 36 wide at 110, then the button runs from 150 to
    // 193, the right edge of the control column.
    requestPageOnClick(page, "BitBtn31", kApplicationKind); // "Make"
    // A double click on the ICON field opens a dialog limited to OpenType::Icon.
    page.pickFileOnDoubleClick("Edit101", OpenType::Icon);
}

} // namespace pagewick
