/*
 * Builds the OnMouseOver tab: fields for the size, the effect number, two pictures and a link
 * page, four target radios, and a hidden reminder panel over the picture and link fields. Pic1,
 * Pic2 and Link all go through one writer lambda. At click time it gathers every field into
 * MouseOverFields and inserts the pieces of the chosen writer. Before writing, it shows the
 * reminder unless the page's suppression flag is set. OK hides the reminder and sets the flag if
 * the check box is ticked. Framework goes through the shared page request.
 */
#include "ui/pages/mouse_over_page.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "examples/example_pages.h"
#include "tabs/mouse_over.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

#include <QCheckBox>

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet6";

constexpr const char* kPictureHint = "The picture must remain in the same directory as the web page";
constexpr const char* kFileHint = "Double click to open a dialog box ";

constexpr char kReminder[] = "Please remember that the picture \r\n"
                             "number above represents \r\n"
                             "picture1, picture2 and the \r\n"
                             "link mouse over. You must add 1 for \r\n"
                             "each new mouse over animation.";

// A label stands level with the text of the field beside it.
constexpr ControlDecl label(const char* name, Bounds at, const char* caption) {
    // Moves the label down 3 pixels and fixes its height at 16, so a label given its field's top
    // of 36 stands at 39.
    return rows::label(name, kPage, {at.left, at.top + 3, at.width, 16}, caption);
}

// All target radios are 88 by 17 and differ only in position.
constexpr ControlDecl target(const char* name, int left, int top, const char* caption) {
    return rows::radio(name, kPage, {left, top, 88, 17}, caption);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::button("Button58", kPage, {4, 4, 189, 25}, "Framework"),
    label("Label127", {4, 36, 38}, "Height"), rows::field("Edit44", kPage, {44, 36, 49, 21}, "50"),
    label("Label128", {101, 36, 36}, "Width"), rows::field("Edit47", kPage, {139, 36, 54, 21}, "50"),
    label("Label129", {4, 62, 62}, "Picture Nr:"), rows::field("Edit50", kPage, {68, 62, 40, 21}, "1"),
    rows::label("Label130", kPage, {4, 88, 140, 16}, "Normal picture"),
    rows::field("Edit42", kPage, {4, 104, 140, 21}, "some.jpg").withHint(kPictureHint).withAccessibleName("Normal picture"),
    rows::button("Button56", kPage, {148, 104, 45, 21}, "Pic1"),
    rows::label("Label131", kPage, {4, 130, 140, 16}, "On click picture"),
    rows::field("Edit41", kPage, {4, 146, 140, 21}, "some2.jpg").withHint(kPictureHint).withAccessibleName("On click picture"),
    rows::button("Button55", kPage, {148, 146, 45, 21}, "Pic2"),
    rows::field("Edit43", kPage, {4, 176, 140, 21}, "some.htm").withHint(kFileHint).withAccessibleName("Link target page"),
    rows::button("Button57", kPage, {148, 176, 45, 21}, "Link"),
    target("RadioButton61", 4, 206, "Self").checkedAtStart(),
    target("RadioButton62", 101, 206, "Parent"),
    target("RadioButton63", 4, 228, "Top"),
    target("RadioButton64", 101, 228, "Blank"),

    // The reminder of how the effects are numbered, over the picture and link fields.
    rows::panel("Panel44", kPage, {2, 86, 193, 158}).hidden(),
    rows::memo("Memo7", "Panel44", {4, 4, 185, 98}).withText(kReminder).withColour(colours::kYellow).withAccessibleName("Reminder"),
    rows::check("CheckBox9", "Panel44", {4, 107, 185, 17}, "Don't show this message again"),
    rows::button("Button1", "Panel44", {59, 128, 75, 25}, "OK"),
};
// clang-format on

constexpr std::pair<const char*, LinkTarget> kTargets[] = {
    {"RadioButton61", LinkTarget::Self},
    {"RadioButton62", LinkTarget::Parent},
    {"RadioButton63", LinkTarget::Top},
    {"RadioButton64", LinkTarget::Blank},
};

} // namespace

std::span<const ControlDecl> MouseOverPage::controls() {
    return kControls;
}

MouseOverPage::MouseOverPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;

    requestPageOnClick(page, "Button58", kMouseOverFrameworkKind); // "Framework"

    const auto& height = page.get<LineEdit>("Edit44");
    const auto& width = page.get<LineEdit>("Edit47");
    const auto& number = page.get<LineEdit>("Edit50");
    const auto& normalPicture = page.get<LineEdit>("Edit42");
    const auto& mouseOverPicture = page.get<LineEdit>("Edit41");
    const auto& linkPage = page.get<LineEdit>("Edit43");
    const RadioGroup targets(page, kTargets);
    // Copies the radio group and refers to the fields, so each call reads their text as it is at
    // that moment.
    auto fields = [&, targets]() -> MouseOverFields {
        return {textOf(height),           textOf(width),    textOf(number),          textOf(normalPicture),
                textOf(mouseOverPicture), textOf(linkPage), targets.checkedOrFirst()};
    };

    auto& reminder = page.get<QWidget>("Panel44");
    auto& message = page.get<TextArea>("Memo7");
    // The reminder text is read-only; the user dismisses the panel with OK.
    message.setReadOnly(true);
    message.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const auto& suppress = page.get<QCheckBox>("CheckBox9");
    // Each writer shows the reminder first, unless it is suppressed, and writes without waiting for it.
    auto write = [this, &text, &reminder, fields](Pieces (*writer)(const MouseOverFields&)) {
        // Showing a panel that is already visible changes nothing, so a second click while the
        // reminder is up only writes.
        if (!reminderSuppressed_)
            reminder.show();
        text.insertPieces(writer(fields()));
    };
    page.onClick("Button56", [write] { write(normalPicturePreload); });    // "Pic1"
    page.onClick("Button55", [write] { write(mouseOverPicturePreload); }); // "Pic2"
    page.onClick("Button57", [write] { write(mouseOverLink); });           // "Link"
    // If the box is unticked, this only hides the panel, and the reminder comes back on the next
    // write.
    page.onClick("Button1", [this, &reminder, &suppress] {                 // "OK"
        reminder.hide();
        if (suppress.isChecked())
            reminderSuppressed_ = true;
    });

    // Double-clicking a picture field opens a picker of the Jpg type; the link field's picker uses
    // the default type.
    page.pickFileOnDoubleClick("Edit42", OpenType::Jpg);
    page.pickFileOnDoubleClick("Edit41", OpenType::Jpg);
    page.pickFileOnDoubleClick("Edit43");
}

} // namespace pagewick
