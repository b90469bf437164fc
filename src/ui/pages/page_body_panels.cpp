/*
 * Builds three hidden panels over the tag toolbar: colours, page start and background picture, and
 * looks up the widgets they share by name. swatches_ holds one Swatch per colour, added in table
 * order and indexed by the PageColour value. The table order and the enum order must therefore
 * agree for hexOf and the store loop to pick the right colour. Opening the colour panel reloads
 * the set from the settings file, and OK writes it back at once. Each page-start button, and Done,
 * builds a page head from the title and colours, inserts its pieces, writes its title back and
 * hides the panels.
 */
#include "ui/pages/page_body_panels.h"

#include "document/file_commands.h"
#include "document/main_text.h"
#include "settings/settings_files.h"
#include "toolbar/colour_set.h"
#include "toolbar/page_body.h"
#include "ui/kit/fields.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"

#include <QRadioButton>

namespace pagewick {

namespace {

// Each colour of the set: its swatch, the hidden field with its hex text, and where they stand.
struct ColourControls {
    // Its value is this colour's index in swatches_ and in the ColourSet arrays.
    PageColour colour;
    const char* swatch;
    const char* hexField;
};

// In the order of the colour set.
constexpr ColourControls kColourControls[] = {
    {PageColour::Background, "Panel7", "Edit10"},  {PageColour::Text, "Panel8", "Edit11"},
    {PageColour::Link, "Panel9", "Edit12"},        {PageColour::VisitedLink, "Panel28", "Edit57"},
    {PageColour::ActiveLink, "Panel29", "Edit58"}, {PageColour::Font, "Panel27", "Edit59"},
};

// The swatches stand in two rows of three on the colour panel; each hex field lies under its swatch.
constexpr Bounds colourCell(int index) {
    // Index i goes to column i % 3 and row i / 3, 60 apart across and 30 down; index 4, for
    // example, lands at left 64, top 34.
    return {4 + (index % 3) * 60, 4 + (index / 3) * 30, 57, 27};
}

constexpr ControlDecl swatch(const char* name, int index, const char* caption, const char* hint) {
    return rows::panel(name, "Panel26", colourCell(index), caption).withHint(hint);
}

constexpr ControlDecl hexField(const char* name, int index) {
    return rows::field(name, "Panel26", colourCell(index)).hidden();
}

constexpr ControlDecl pageStartButton(const char* name, int row, const char* caption) {
    // Rows are 25 apart, so row 4 starts at top 103 and ends at 127, inside the 129-tall panel.
    return rows::button(name, "Panel45", {4, 3 + row * 25, 177, 24}, caption);
}

constexpr const char* kFileHint = "Double click to open a dialog box ";

// clang-format off
constexpr ControlDecl kControls[] = {
    // The colour panel; the hex fields lie under their swatches.
    rows::panel("Panel26", "Panel1", {8, 16, 185, 105}).hidden(),
    hexField("Edit10", 0), hexField("Edit11", 1), hexField("Edit12", 2),
    hexField("Edit57", 3), hexField("Edit58", 4), hexField("Edit59", 5),
    swatch("Panel7", 0, "Bg", "Background color"), swatch("Panel8", 1, "Text", "Text color"),
    swatch("Panel9", 2, "Link", "Link"), swatch("Panel28", 3, "VLink", "VLINK"),
    swatch("Panel29", 4, "ALink", "ALINK"), swatch("Panel27", 5, "Font", "Font"),
    rows::button("Button7", "Panel26", {4, 70, 57, 27}, "Colors"),
    rows::button("Button29", "Panel26", {64, 70, 57, 27}, "Font"),
    rows::pictureButton("BitBtn20", "Panel26", {124, 70, 57, 27}, "OK"),

    // The page-start panel covers the whole toolbar.
    rows::panel("Panel45", "Panel1", {8, 0, 185, 129}).hidden(),
    pageStartButton("Button70", 0, "Add Current Colors"),
    pageStartButton("Button71", 1, "Add Colors/Set 0 Margins"),
    pageStartButton("Button79", 2, "Set 0 Margin/No Colors"),
    pageStartButton("Button72", 3, "No Colors/No Margins"),
    pageStartButton("Button87", 4, "Background picture"),

    // The background picture lies over the page-start panel.
    rows::panel("Panel63", "Panel1", {8, 0, 185, 129}).hidden(),
    rows::field("Edit104", "Panel63", {4, 6, 177, 21}, "some.gif").withHint(kFileHint).withAccessibleName("Background picture"),
    rows::label("Label5", "Panel63", {4, 37, 36, 16}, "Height"),
    rows::field("Edit105", "Panel63", {42, 34, 45, 21}, "0"),
    rows::label("Label6", "Panel63", {94, 37, 36, 16}, "Width"),
    rows::field("Edit106", "Panel63", {132, 34, 49, 21}, "0"),
    rows::radio("RadioButton82", "Panel63", {4, 66, 84, 17}, "fixed (IE)"),
    rows::radio("RadioButton83", "Panel63", {96, 66, 84, 17}, "Normal").checkedAtStart(),
    rows::pictureButton("BitBtn33", "Panel63", {55, 96, 75, 25}, "Done"),
};
// clang-format on

constexpr std::pair<const char*, PageStart> kPageStartButtons[] = {
    {"Button70", PageStart::CurrentColours},
    {"Button71", PageStart::ColoursZeroMargins},
    {"Button79", PageStart::ZeroMarginsNoColours},
    {"Button72", PageStart::NoColoursNoMargins},
};

} // namespace

PageBodyPanels::PageBodyPanels(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;
    SettingsStore& store = page.store;

    // The swatches start from the built-in set; the file's values are read only when the colour
    // panel is opened.
    const ColourSet design = defaultColourSet();
    for (const auto& [colour, panel, hexField] : kColourControls) {
        Swatch& swatch = swatches_.emplace_back(page, panel, hexField);
        const auto slot = static_cast<std::size_t>(colour);
        swatch.setHex(design.hex[slot]);
        swatch.setColour(design.swatch[slot]);
    }
    // Handlers keep the index rather than a reference and look the swatch up at click time, after
    // every swatch has been added.
    for (std::size_t i = 0; i < swatches_.size(); ++i)
        page.onClick(kColourControls[i].swatch, [this, i] { swatches_[i].choose(); });
    // Holds only the five BODY colours; the Font button reads the font colour on its own.
    auto bodyColours = [this]() -> BodyColours {
        return {hexOf(PageColour::Background), hexOf(PageColour::Text), hexOf(PageColour::Link),
                hexOf(PageColour::VisitedLink), hexOf(PageColour::ActiveLink)};
    };

    auto& colourPanel = page.get<QWidget>("Panel26");
    page.onClick("Button63", [this, &colourPanel] { // "Colors" on the toolbar opens the colour panel
        // The colour set as the file holds it: hex texts first, then the swatches, one by one, so that a
        // line that is not a number stops the opening with the colours before it already set.
        SettingsStore onDisk;
        onDisk.load(settingsfiles::kSettings);
        for (const auto& [colour, panel, hexField] : kColourControls)
            swatches_[static_cast<std::size_t>(colour)].setHex(onDisk.line(colourHexLine(colour)));
        for (const auto& [colour, panel, hexField] : kColourControls)
            swatches_[static_cast<std::size_t>(colour)].setColour(
                onDisk.integerLine(colourSwatchLine(colour)));
        colourPanel.show();
    });
    page.onClick("Button7", [&text, bodyColours] { text.insertPieces(bodyColourTag(bodyColours())); });
    page.onClick("Button29", [this, &text] { text.insertPieces(fontColourTag(hexOf(PageColour::Font))); });
    // Rebuilds the whole set from the swatches in slot order and writes it to the settings file
    // straight away.
    page.onClick("BitBtn20", [this, &colourPanel, &store] { // "OK" stores the colour set at once
        colourPanel.hide();
        ColourSet colours;
        for (std::size_t slot = 0; slot < swatches_.size(); ++slot) {
            colours.hex[slot] = swatches_[slot].hex();
            colours.swatch[slot] = swatches_[slot].colour();
        }
        store.writeLinesNow(settingsfiles::kSettings, colourSetLines(colours));
    });

    auto& title = page.get<LineEdit>("Edit9");
    auto& pageStartPanel = page.get<QWidget>("Panel45");
    page.onClick("Button5", [&pageStartPanel] { pageStartPanel.show(); });
    for (const auto& [name, kind] : kPageStartButtons) {
        // kind is copied into each handler so that every button keeps its own; title, text and the
        // panel are reached through references.
        page.onClick(name, [&, bodyColours, kind = kind] {
            // The head is built from the current title, and the title it returns replaces the
            // field's text.
            const PageHead head = pageStart(kind, {textOf(title), bodyColours()});
            text.insertPieces(head.pieces);
            setTextOf(title, head.title);
            pageStartPanel.hide();
        });
    }

    auto& picturePanel = page.get<QWidget>("Panel63");
    auto& picture = page.get<LineEdit>("Edit104");
    auto& height = page.get<LineEdit>("Edit105");
    auto& width = page.get<LineEdit>("Edit106");
    auto& fixed = page.get<QRadioButton>("RadioButton82");
    // Shows the panel and opens the picker at once; double-clicking the field opens the picker
    // again later.
    page.onClick("Button87", [&page, &picturePanel, &picture] { // "Background picture"
        picturePanel.show();
        page.pickFile(picture, OpenType::Gif);
    });
    page.pickFileOnDoubleClick("Edit104", OpenType::Gif);
    // Only the fixed radio is read, so any other choice, Normal by default, counts as not fixed.
    // Both panels are hidden because the picture panel lies over the page-start panel that led to
    // it.
    page.onClick("BitBtn33", [&] { // "Done" of the background picture
        const PageHead head = backgroundPicture(
            {textOf(title), textOf(picture), textOf(height), textOf(width), fixed.isChecked()});
        text.insertPieces(head.pieces);
        setTextOf(title, head.title);
        picturePanel.hide();
        pageStartPanel.hide();
    });
}

} // namespace pagewick
