/*
 * Builds the tag toolbar's controls from constant declarations and ties each button to what it
 * puts into the main text. Twelve buttons write a tag pair and three write a single tag. Two
 * buttons open a panel over the toolbar; that panel's OK reads its fields, writes a heading or a
 * horizontal line, and hides the panel again. Button63 is hidden while either panel is open and
 * shown again by that panel's OK, which is the only step here that closes a panel. The click
 * handlers capture this, so the toolbar must stay where it was built for as long as the commands
 * can run them.
 */
#include "ui/tag_toolbar.h"

#include "document/main_text.h"
#include "ui/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

namespace pagewick {

namespace {

using K = ControlKind;

// The toolbar's buttons stand in five rows of five units of 39 pixels.
constexpr int kUnit = 39;
// Grid rows are 24 pixels high and units 39 wide; kUnit and kRowHeight also give each button its
// size.
constexpr int kRowHeight = 24;
// Example: left(3) is 3 + 3 * 39 = 120, so the five units span pixels 3 to 198.
constexpr int left(int unit) {
    return 3 + unit * kUnit;
}
// Example: top(2) is 4 + 2 * 24 = 52, and the fifth row, top(4), starts at 100.
constexpr int top(int row) {
    return 4 + row * kRowHeight;
}

// The font of every toolbar button unless a declaration passes its own; Ital. and U pass copies
// with one more flag set.
constexpr FontDecl kButtonFont{"MS Serif", 8, true};

// Declares one button in Panel1 at a grid row and unit, units wide. Start<> spans units 0 to 2 at
// 3 * 39 = 117 pixels, so Bold starts at unit 3, left 120.
constexpr ControlDecl tagButton(const char* name, const char* caption, const char* hint, int row, int unit,
                                int units = 1, FontDecl font = kButtonFont, int textColour = kDefaultColour) {
    // Every tag button has the full row height and no gap to its neighbours; widths are whole
    // multiples of kUnit.
    return {.kind = K::Button,
            .name = name,
            .parent = "Panel1",
            .left = left(unit),
            .top = top(row),
            .width = units * kUnit,
            .height = kRowHeight,
            .caption = caption,
            .hint = hint,
            .textColour = textColour,
            .font = font};
}

// clang-format off
constexpr ControlDecl kControls[] = {
    tagButton("Button5", "Start<>", "Start tags", 0, 0, 3),
    tagButton("Button12", "Bold", "Bold  font", 0, 3),
    tagButton("Button13", "Ital.", "Italic font", 0, 4, 1, {"MS Serif", 8, true, true}),
    {.kind = K::Edit, .name = "Edit9", .parent = "Panel1", .left = left(0), .top = top(1) + 1, .width = 3 * kUnit,
     .height = kRowHeight - 2, .hint = "Title", .text = "Title Text", .colour = colours::kBlue, .textColour = colours::kWhite},
    tagButton("Button19", "Strong", "Strong font", 1, 3),
    tagButton("Button14", "U", "Underlined font", 1, 4, 1, {"MS Serif", 8, true, false, true}),
    tagButton("Button63", "Colors", "Color for BG and fonts", 2, 0, 1, kButtonFont, colours::kPaleYellow),
    tagButton("Button8", "<H1>", "Heading tags", 2, 1),
    tagButton("Button25", "Hz Line", "Horizontal line tags", 2, 2),
    tagButton("Button16", "Big", "Big font", 2, 3),
    tagButton("Button17", "Small", "Small font", 2, 4),
    tagButton("Button24", "Center", "Center tag", 3, 0),
    tagButton("Button21", "Pre", "Preformatted tag", 3, 1),
    tagButton("Button20", "<EM>", "Emphasized tag", 3, 2),
    tagButton("Button35", "Addr.", "Address font", 3, 3),
    tagButton("Button15", "<TT>", "Typewritter font", 3, 4),
    tagButton("Button23", "Break", "Line break tag", 4, 0),
    tagButton("Button22", "Para", "Start Paragraph tag", 4, 1),
    tagButton("Button18", "Blink", "Blink font", 4, 2),
    tagButton("Button6", "End <>", "End tag", 4, 3, 2),

    // The heading panel lies over the toolbar.
    {.kind = K::Panel, .name = "Panel10", .parent = "Panel1", .left = 8, .top = 16, .width = 185, .height = 105,
     .visible = false},
    {.kind = K::Edit, .name = "Edit30", .parent = "Panel10", .left = 8, .top = 8, .width = 169, .height = 21},
    {.kind = K::RadioButton, .name = "RadioButton5", .parent = "Panel10", .left = 8, .top = 40, .width = 28,
     .height = 17, .caption = "1", .checked = true},
    {.kind = K::RadioButton, .name = "RadioButton6", .parent = "Panel10", .left = 36, .top = 40, .width = 28,
     .height = 17, .caption = "2"},
    {.kind = K::RadioButton, .name = "RadioButton7", .parent = "Panel10", .left = 64, .top = 40, .width = 28,
     .height = 17, .caption = "3"},
    {.kind = K::RadioButton, .name = "RadioButton8", .parent = "Panel10", .left = 92, .top = 40, .width = 28,
     .height = 17, .caption = "4"},
    {.kind = K::RadioButton, .name = "RadioButton9", .parent = "Panel10", .left = 120, .top = 40, .width = 28,
     .height = 17, .caption = "5"},
    {.kind = K::RadioButton, .name = "RadioButton10", .parent = "Panel10", .left = 148, .top = 40, .width = 28,
     .height = 17, .caption = "6"},
    {.kind = K::PictureButton, .name = "BitBtn10", .parent = "Panel10", .left = 55, .top = 72, .width = 75,
     .height = 25, .caption = "OK"},

    // The horizontal-line panel lies over the toolbar too.
    {.kind = K::Panel, .name = "Panel11", .parent = "Panel1", .left = 8, .top = 16, .width = 185, .height = 73,
     .visible = false},
    {.kind = K::Label, .name = "Label2", .parent = "Panel11", .left = 8, .top = 10, .width = 28, .height = 16,
     .caption = "Size"},
    {.kind = K::Edit, .name = "Edit31", .parent = "Panel11", .left = 38, .top = 7, .width = 41, .height = 21},
    {.kind = K::Label, .name = "Label3", .parent = "Panel11", .left = 88, .top = 10, .width = 36, .height = 16,
     .caption = "Width"},
    {.kind = K::Edit, .name = "Edit32", .parent = "Panel11", .left = 126, .top = 7, .width = 51, .height = 21},
    {.kind = K::CheckBox, .name = "CheckBox8", .parent = "Panel11", .left = 8, .top = 42, .width = 60, .height = 17,
     .caption = "Solid"},
    {.kind = K::PictureButton, .name = "BitBtn11", .parent = "Panel11", .left = 102, .top = 40, .width = 75,
     .height = 25, .caption = "OK"},
};
// clang-format on

constexpr std::pair<const char*, PairTag> kPairButtons[] = {
    {"Button12", PairTag::Bold},         {"Button13", PairTag::Italic}, {"Button14", PairTag::Underlined},
    {"Button15", PairTag::Typewriter},   {"Button16", PairTag::Big},    {"Button17", PairTag::Small},
    {"Button18", PairTag::Blink},        {"Button19", PairTag::Strong}, {"Button20", PairTag::Emphasized},
    {"Button21", PairTag::Preformatted}, {"Button24", PairTag::Center}, {"Button35", PairTag::Address},
};

// Buttons that write one tag with nothing to close; Button6 ("End <>") writes SingleTag::PageEnd.
constexpr std::pair<const char*, SingleTag> kSingleButtons[] = {
    {"Button22", SingleTag::Paragraph},
    {"Button23", SingleTag::LineBreak},
    {"Button6", SingleTag::PageEnd},
};

// The heading levels in caption order; the checked button's caption, 1 to 6, becomes the heading's
// level.
constexpr const char* kHeadingLevels[] = {"RadioButton5", "RadioButton6", "RadioButton7",
                                          "RadioButton8", "RadioButton9", "RadioButton10"};

} // namespace

TagToolbar::TagToolbar(ControlRegistry& controls, const Commands& commands, MainText& text)
    : controls_(controls), text_(text) {
    // No parent widget is passed; each declaration names its parent panel by .parent.
    buildControls(controls, nullptr, kControls);
    // Each handler captures its own tag by value, so all twelve buttons in kPairButtons share
    // pairButtonClick.
    for (const auto& [name, tag] : kPairButtons)
        commands.onClick(QString::fromUtf8(name), [this, tag] { pairButtonClick(tag); });
    // Single tags go straight into the text; the CutandPasteforme1 check mark plays no part for
    // them.
    for (const auto& [name, tag] : kSingleButtons)
        commands.onClick(QString::fromUtf8(name), [this, tag] { text_.insertPieces(singleTag(tag)); });
    // The two panel buttons and the two OKs are wired by name to the members below.
    commands.onClick(QStringLiteral("Button8"), [this] { Button8Click(); });
    commands.onClick(QStringLiteral("Button25"), [this] { Button25Click(); });
    commands.onClick(QStringLiteral("BitBtn10"), [this] { BitBtn10Click(); });
    commands.onClick(QStringLiteral("BitBtn11"), [this] { BitBtn11Click(); });
}

void TagToolbar::pairButtonClick(PairTag tag) {
    // With CutandPasteforme1 checked, the opening and closing tags go around the current
    // selection; otherwise the empty pair from emptyTagPair(tag) is inserted.
    if (controls_.get<QAction>(QStringLiteral("CutandPasteforme1"))->isChecked()) {
        const TagPair pair = tagPair(tag);
        // The tags are kept as std::string and converted only at this call.
        text_.wrapSelection(QString::fromStdString(pair.opening), QString::fromStdString(pair.closing));
    } else {
        text_.insertPieces(emptyTagPair(tag));
    }
}

void TagToolbar::Button8Click() {
    // Button63 is hidden before Panel10 shows and stays hidden until BitBtn10Click.
    controls_.get<QWidget>(QStringLiteral("Button63"))->hide();
    controls_.get<QWidget>(QStringLiteral("Panel10"))->show();
}

void TagToolbar::Button25Click() {
    // The same pairing as the heading panel: BitBtn11Click shows Button63 again.
    controls_.get<QWidget>(QStringLiteral("Button63"))->hide();
    controls_.get<QWidget>(QStringLiteral("Panel11"))->show();
}

void TagToolbar::BitBtn10Click() {
    controls_.get<QWidget>(QStringLiteral("Button63"))->show();
    // The heading text is Edit30 exactly as typed. level is set by the loop below and keeps
    // HeadingFields's default if no button is checked.
    HeadingFields fields{controls_.get<LineEdit>(QStringLiteral("Edit30"))->text().toStdString()};
    for (const char* name : kHeadingLevels) {
        auto* level = controls_.get<QRadioButton>(QString::fromUtf8(name));
        // Example: with RadioButton7 checked, its caption is "3", so fields.level becomes 3.
        // RadioButton5 starts checked, so the level is 1 until another one is picked.
        if (level->isChecked())
            fields.level = level->text().toInt();
    }
    text_.insertPieces(heading(fields));
    // The panel is hidden only after the heading is written. Nothing here clears Edit30 or the
    // level, so they stay as they were for the next opening.
    controls_.get<QWidget>(QStringLiteral("Panel10"))->hide();
}

void TagToolbar::BitBtn11Click() {
    controls_.get<QWidget>(QStringLiteral("Button63"))->show();
    // Size and width go over as typed text, with no number check here; Solid is CheckBox8's check
    // state.
    const HorizontalLineFields fields{controls_.get<LineEdit>(QStringLiteral("Edit31"))->text().toStdString(),
                                      controls_.get<LineEdit>(QStringLiteral("Edit32"))->text().toStdString(),
                                      controls_.get<QCheckBox>(QStringLiteral("CheckBox8"))->isChecked()};
    text_.insertPieces(horizontalLine(fields));
    // The two edits and the check box also keep their values after the panel hides.
    controls_.get<QWidget>(QStringLiteral("Panel11"))->hide();
}

} // namespace pagewick
