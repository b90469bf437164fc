/*
 * Builds the frames and sound tab from one table of control declarations and wires its buttons to
 * insert markup into the main text. frameSettings looks the frame controls up once and returns a
 * closure that reads them into FrameFields each time it is called. The hidden Button47 uses that
 * closure to insert the second frame tag, and the header declares it so other code can read the
 * same settings. The sound row reads its file field and two True/False radio groups only when
 * Button66 is clicked. The page must be built before frameSettings runs, because every control is
 * looked up by name.
 */
#include "ui/pages/frames_sound_page.h"

#include "document/main_text.h"
#include "examples/example_pages.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

#include <QCheckBox>

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet5";

// One hint shared by each field that opens a file dialog on double click.
constexpr const char* kFileHint = "Double click to open a dialog box ";

constexpr FontDecl kHeadingFont{.name = "MS Sans Serif", .pointSize = 8, .bold = true};

// clang-format off
constexpr ControlDecl kControls[] = {
    // The two frames.
    rows::field("Edit35", kPage, {4, 4, 92, 21}, "1st.html").withHint(kFileHint).withAccessibleName("First frame page"),
    rows::field("Edit107", kPage, {101, 4, 92, 21}, "2nd.html").withAccessibleName("Second frame page"),
    rows::panel("Panel120", kPage, {4, 29, 189, 25}),
    rows::radio("RadioButton14", "Panel120", {6, 4, 56, 17}, "Rows").checkedAtStart(),
    rows::field("Edit23", "Panel120", {66, 2, 52, 21}, "30").withAccessibleName("First frame share in percent"),
    rows::radio("RadioButton15", "Panel120", {126, 4, 56, 17}, "Cols"),
    rows::panel("Panel121", kPage, {4, 58, 100, 63}),
    rows::radio("RadioButton16", "Panel121", {6, 3, 90, 17}, "Scrolling = Yes").checkedAtStart(),
    rows::radio("RadioButton17", "Panel121", {6, 22, 90, 17}, "Scrolling = No"),
    rows::radio("RadioButton18", "Panel121", {6, 41, 90, 17}, "Scrolling = Auto"),
    rows::check("CheckBox6", kPage, {108, 60, 85, 17}, "NORESIZE"),
    rows::check("CheckBox7", kPage, {108, 79, 85, 17}, "Name = main"),
    rows::button("Button49", kPage, {108, 98, 85, 23}, "Done"),
    // The second frame tag of the two-frame page; run only by the program.
    rows::button("Button47", kPage, {108, 98, 85, 23}, "Set").hidden(),

    // The background sound.
    rows::label("Label125", kPage, {4, 130, 60, 16}, "Sound").withFont(kHeadingFont),
    rows::label("Label126", kPage, {101, 130, 92, 16}, "IE function"),
    rows::field("Edit60", kPage, {4, 148, 189, 21}, "Somesound.wav").withHint(kFileHint).withAccessibleName("Sound file"),
    rows::group("GroupBox10", kPage, {4, 173, 92, 50}, "Hidden"),
    rows::radio("RadioButton42", "GroupBox10", {8, 16, 76, 15}, "True").checkedAtStart(),
    rows::radio("RadioButton43", "GroupBox10", {8, 32, 76, 15}, "False"),
    rows::group("GroupBox11", kPage, {101, 173, 92, 50}, "Autostart"),
    rows::radio("RadioButton44", "GroupBox11", {8, 16, 76, 15}, "True").checkedAtStart(),
    rows::radio("RadioButton45", "GroupBox11", {8, 32, 76, 15}, "False"),
    rows::button("Button66", kPage, {4, 227, 189, 23}, "Set"),
};
// clang-format on

constexpr std::pair<const char*, FrameSplit> kSplits[] = {
    {"RadioButton14", FrameSplit::Rows},
    {"RadioButton15", FrameSplit::Cols},
};
constexpr std::pair<const char*, FrameScrolling> kScrollings[] = {
    {"RadioButton16", FrameScrolling::Yes},
    {"RadioButton17", FrameScrolling::No},
    {"RadioButton18", FrameScrolling::Auto},
};
// Each pair ties a radio button's name to the value it stands for; in each sound group the "True"
// button comes first and is the one checked at start.
constexpr std::pair<const char*, bool> kHidden[] = {{"RadioButton42", true}, {"RadioButton43", false}};
constexpr std::pair<const char*, bool> kAutostart[] = {{"RadioButton44", true}, {"RadioButton45", false}};

} // namespace

std::function<FrameFields()> frameSettings(const PageContext& page) {
    const auto& first = page.get<LineEdit>("Edit35");
    const auto& second = page.get<LineEdit>("Edit107");
    const auto& share = page.get<LineEdit>("Edit23");
    const auto& noResize = page.get<QCheckBox>("CheckBox6");
    const auto& namedMain = page.get<QCheckBox>("CheckBox7");
    // The RadioGroup objects are locals, so the closure takes copies of them; references would
    // dangle once frameSettings returns.
    const RadioGroup splits(page, kSplits);
    const RadioGroup scrollings(page, kScrollings);
    // [&] covers only the widget references, so each call reads what the controls show at that
    // moment.
    return [&, splits, scrollings]() -> FrameFields {
        return {.firstSource = textOf(first),
                .secondSource = textOf(second),
                .split = splits.checkedOrFirst(),
                .firstShare = textOf(share),
                .scrolling = scrollings.checkedOrFirst(),
                .noResize = noResize.isChecked(),
                .namedMain = namedMain.isChecked()};
    };
}

std::span<const ControlDecl> FramesSoundPage::controls() {
    return kControls;
}

// Building must come first, because every get, onClick and pickFileOnDoubleClick below looks a
// control up by its name in the built table.
FramesSoundPage::FramesSoundPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;

    page.pickFileOnDoubleClick("Edit35");
    page.pickFileOnDoubleClick("Edit107");
    // Wires Done to request the example page of kFrameKind.
    requestPageOnClick(page, "Button49", kFrameKind); // "Done"
    const auto frames = frameSettings(page);
    // Button47 has the same bounds as Done, {108, 98, 85, 23}, but stays hidden. The frames
    // closure is copied in, so it lives as long as the handler does.
    page.onClick("Button47", [&text, frames] { text.insertPieces(secondFrameTag(frames())); });

    const auto& sound = page.get<LineEdit>("Edit60");
    const RadioGroup hidden(page, kHidden);
    const RadioGroup autostart(page, kAutostart);
    // hidden and autostart are copied for the same reason as in frameSettings; the sound field is
    // read at click time, so later edits count.
    page.onClick("Button66", [&text, &sound, hidden, autostart] {
        text.insertPieces(soundElement({textOf(sound), hidden.checkedOrFirst(), autostart.checkedOrFirst()}));
    });
    // Unlike the two frame fields, which use the default kind, this dialog is opened with
    // OpenType::Wave.
    page.pickFileOnDoubleClick("Edit60", OpenType::Wave);
}

} // namespace pagewick
