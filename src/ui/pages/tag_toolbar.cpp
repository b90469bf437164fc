/*
 * Lays out the tag toolbar as a grid of buttons on Panel1 and wires them to the main text. The
 * pair-tag buttons do one of two things, chosen by the cut-and-paste menu item at the moment of
 * the press: they wrap the selection in an opening and a closing tag, or they insert an empty
 * pair. The single-tag buttons insert one tag. The heading and horizontal-line buttons open panels
 * over the toolbar and hide Colors. Each panel's OK inserts its tag, shows Colors again and hides
 * the panel.
 */
#include "ui/pages/tag_toolbar.h"

#include "document/main_text.h"
#include "toolbar/tag_pairs.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

namespace pagewick {

namespace {

// The toolbar's buttons stand in five rows of five units of 39 pixels.
constexpr int kUnit = 39;
// left(unit) and top(row) turn grid positions into pixels; for example, unit 3 in row 2 starts at
// 3+3*39=120 and 4+2*24=52.
constexpr int kRowHeight = 24;
constexpr int left(int unit) {
    return 3 + unit * kUnit;
}
constexpr int top(int row) {
    return 4 + row * kRowHeight;
}

// The font each tagButton uses unless its row passes its own, as Button13 and Button14 do.
constexpr FontDecl kButtonFont{"MS Serif", 8, true};
// Captions of heading levels 1 to 6, looked up by level - 1.
constexpr const char* kLevelCaptions[] = {"1", "2", "3", "4", "5", "6"};

// The width is units * 39, so Start<> with 3 units is 117 pixels wide and End <> with 2 units is
// 78.
constexpr ControlDecl tagButton(const char* name, const char* caption, const char* hint, int row, int unit,
                                int units = 1, FontDecl font = kButtonFont) {
    return rows::button(name, "Panel1", {left(unit), top(row), units * kUnit, kRowHeight}, caption)
        .withHint(hint)
        .withFont(font);
}

// The level buttons are spaced 28 pixels apart from left 8: level 1 at 8 and level 6 at 148,
// ending at 176 inside the 185-wide panel. The level must be 1 to 6, or the caption index leaves
// the array.
constexpr ControlDecl headingLevel(const char* name, int level) {
    return rows::radio(name, "Panel10", {8 + (level - 1) * 28, 40, 28, 17}, kLevelCaptions[level - 1]);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    tagButton("Button5", "Start<>", "Start tags", 0, 0, 3),
    tagButton("Button12", "Bold", "Bold  font", 0, 3),
    tagButton("Button13", "Ital.", "Italic font", 0, 4, 1, {"MS Serif", 8, true, true}),
    rows::field("Edit9", "Panel1", {left(0), top(1) + 1, 3 * kUnit, kRowHeight - 2}, "Title Text")
        .withHint("Title").withColour(colours::kBlue).withTextColour(colours::kWhite),
    tagButton("Button19", "Strong", "Strong font", 1, 3),
    tagButton("Button14", "U", "Underlined font", 1, 4, 1, {"MS Serif", 8, true, false, true}),
    // A navy face, on which its pale yellow caption can be read.
    tagButton("Button63", "Colors", "Color for BG and fonts", 2, 0)
        .withColour(colours::kNavy).withTextColour(colours::kPaleYellow),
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
    rows::panel("Panel10", "Panel1", {8, 16, 185, 105}).hidden(),
    rows::field("Edit30", "Panel10", {8, 8, 169, 21}).withAccessibleName("Heading text"),
    headingLevel("RadioButton5", 1).checkedAtStart(), headingLevel("RadioButton6", 2),
    headingLevel("RadioButton7", 3), headingLevel("RadioButton8", 4),
    headingLevel("RadioButton9", 5), headingLevel("RadioButton10", 6),
    rows::pictureButton("BitBtn10", "Panel10", {55, 72, 75, 25}, "OK"),

    // The horizontal-line panel lies over the toolbar too.
    rows::panel("Panel11", "Panel1", {8, 16, 185, 73}).hidden(),
    rows::label("Label2", "Panel11", {8, 10, 28, 16}, "Size"),
    rows::field("Edit31", "Panel11", {38, 7, 41, 21}),
    rows::label("Label3", "Panel11", {88, 10, 36, 16}, "Width"),
    rows::field("Edit32", "Panel11", {126, 7, 51, 21}),
    rows::check("CheckBox8", "Panel11", {8, 42, 60, 17}, "Solid"),
    rows::pictureButton("BitBtn11", "Panel11", {102, 40, 75, 25}, "OK"),
};
// clang-format on

constexpr std::pair<const char*, PairTag> kPairButtons[] = {
    {"Button12", PairTag::Bold},         {"Button13", PairTag::Italic}, {"Button14", PairTag::Underlined},
    {"Button15", PairTag::Typewriter},   {"Button16", PairTag::Big},    {"Button17", PairTag::Small},
    {"Button18", PairTag::Blink},        {"Button19", PairTag::Strong}, {"Button20", PairTag::Emphasized},
    {"Button21", PairTag::Preformatted}, {"Button24", PairTag::Center}, {"Button35", PairTag::Address},
};

// Single tags have no closing part, so these buttons ignore the cut-and-paste mode.
constexpr std::pair<const char*, SingleTag> kSingleButtons[] = {
    {"Button22", SingleTag::Paragraph},
    {"Button23", SingleTag::LineBreak},
    {"Button6", SingleTag::PageEnd},
};

// Maps each level button to its heading level; the checked one sets HeadingFields' level.
constexpr std::pair<const char*, int> kHeadingLevels[] = {
    {"RadioButton5", 1}, {"RadioButton6", 2}, {"RadioButton7", 3},
    {"RadioButton8", 4}, {"RadioButton9", 5}, {"RadioButton10", 6},
};

} // namespace

TagToolbar::TagToolbar(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;
    auto& cutAndPaste = page.get<QAction>("CutandPasteforme1");
    for (const auto& [name, tag] : kPairButtons) {
        // tag = tag copies the structured binding into the handler, so each button keeps its own
        // tag.
        page.onClick(name, [&text, &cutAndPaste, tag = tag] {
            // The mode is read at the press.
            if (cutAndPaste.isChecked()) {
                const TagPair pair = tagPair(tag);
                text.wrapSelection(QString::fromStdString(pair.opening),
                                   QString::fromStdString(pair.closing));
            } else {
                // Without the mode, the pair is inserted empty and the selection is left alone.
                text.insertPieces(emptyTagPair(tag));
            }
        });
    }
    for (const auto& [name, tag] : kSingleButtons)
        page.onClick(name, [&text, tag = tag] { text.insertPieces(singleTag(tag)); });

    // The heading and line panels hide "Colors" while they are open.
    auto& colours = page.get<QWidget>("Button63");
    auto& headingPanel = page.get<QWidget>("Panel10");
    auto& linePanel = page.get<QWidget>("Panel11");
    // Both panels open at the same place over the toolbar, and Colors stays hidden while either
    // one is open.
    page.onClick("Button8", [&colours, &headingPanel] {
        colours.hide();
        headingPanel.show();
    });
    page.onClick("Button25", [&colours, &linePanel] {
        colours.hide();
        linePanel.show();
    });

    auto& headingText = page.get<LineEdit>("Edit30");
    const RadioGroup levels(page, kHeadingLevels);
    // With no level button checked, the level stays as HeadingFields sets it by default.
    page.onClick("BitBtn10", [&, levels] { // "OK" of the heading panel
        colours.show();
        HeadingFields fields{textOf(headingText)};
        if (const auto level = levels.checked())
            fields.level = *level;
        text.insertPieces(heading(fields));
        headingPanel.hide();
    });

    auto& size = page.get<LineEdit>("Edit31");
    auto& width = page.get<LineEdit>("Edit32");
    auto& solid = page.get<QCheckBox>("CheckBox8");
    // Size and width go on as typed, and solid comes from the check box.
    page.onClick("BitBtn11", [&] { // "OK" of the horizontal-line panel
        colours.show();
        text.insertPieces(horizontalLine({textOf(size), textOf(width), solid.isChecked()}));
        // Hiding the panel comes after the insert, once its fields have been read.
        linePanel.hide();
    });
}

} // namespace pagewick
