/*
 * Three panels on toolbar Panel1: the colour panel Panel26 with six swatches and their hidden hex
 * fields, the page-start panel Panel45, and the background-picture panel Panel63 that lies over
 * it. The colours start from defaultColourSet. Button63 reloads them from the settings file, a
 * swatch click changes one through the shared colour dialog, and OK writes the whole set back at
 * once. The body, font and page-start commands insert tags built from the hex texts, not from the
 * swatch colours. The page-start and background-picture commands also rewrite the title field
 * Edit9 with the title they return.
 */
#include "ui/page_body_panels.h"

#include "document/file_commands.h"
#include "document/main_text.h"
#include "settings/settings_files.h"
#include "text/colour.h"
#include "toolbar/colour_set.h"
#include "toolbar/page_body.h"
#include "ui/widgets.h"

#include <QRadioButton>

namespace pagewick {

namespace {

using K = ControlKind;

// Passed to pickFile by both the "Background picture" button and a double-click on Edit104.
constexpr int kGifType = 6; // the open dialog's "GIF" file type

// Each colour of the set: its swatch, the hidden field with its hex text, and where they stand.
struct ColourControls {
    // Cast to an index into a ColourSet's hex and swatch arrays.
    PageColour colour;
    const char* swatch;
    const char* hexField;
};

// Entry i stands at cell i of colourCell, and swatchClick(i) looks it up here, so this order must
// match the indexes in kControls; for example, Panel28 and Edit57 are both index 3.
constexpr ColourControls kColourControls[] = {
    {PageColour::Background, "Panel7", "Edit10"},  {PageColour::Text, "Panel8", "Edit11"},
    {PageColour::Link, "Panel9", "Edit12"},        {PageColour::VisitedLink, "Panel28", "Edit57"},
    {PageColour::ActiveLink, "Panel29", "Edit58"}, {PageColour::Font, "Panel27", "Edit59"},
};

// The swatches stand in two rows of three on the colour panel; each hex field lies under its swatch.
constexpr ControlDecl colourCell(ControlDecl decl, int index) {
    // Three cells to a row, 60 apart with 57-wide cells: index 4 gives left 4 + 1 * 60 = 64 and
    // top 4 + 1 * 30 = 34.
    decl.parent = "Panel26";
    decl.left = 4 + (index % 3) * 60;
    decl.top = 4 + (index / 3) * 30;
    decl.width = 57;
    decl.height = 27;
    return decl;
}

// The empty parent is replaced with Panel26 by colourCell, and the swatch takes the same rectangle
// as its hex field.
constexpr ControlDecl swatch(const char* name, int index, const char* caption, const char* hint) {
    return colourCell({.kind = K::Panel, .name = name, .parent = "", .caption = caption, .hint = hint},
                      index);
}

// Hidden, so only its text is used, read back by bodyColours, Button29Click and BitBtn20Click.
constexpr ControlDecl hexField(const char* name, int index) {
    return colourCell({.kind = K::Edit, .name = name, .parent = "", .visible = false}, index);
}

// Rows are 25 apart: row 4 starts at 103 and ends at 127, inside the panel's 129.
constexpr ControlDecl pageStartButton(const char* name, int row, const char* caption) {
    return {.kind = K::Button,
            .name = name,
            .parent = "Panel45",
            .left = 4,
            .top = 3 + row * 25,
            .width = 177,
            .height = 24,
            .caption = caption};
}

// clang-format off
constexpr ControlDecl kControls[] = {
    // The colour panel; the hex fields lie under their swatches.
    {.kind = K::Panel, .name = "Panel26", .parent = "Panel1", .left = 8, .top = 16, .width = 185, .height = 105,
     .visible = false},
    hexField("Edit10", 0), hexField("Edit11", 1), hexField("Edit12", 2),
    hexField("Edit57", 3), hexField("Edit58", 4), hexField("Edit59", 5),
    swatch("Panel7", 0, "Bg", "Background color"), swatch("Panel8", 1, "Text", "Text color"),
    swatch("Panel9", 2, "Link", "Link"), swatch("Panel28", 3, "VLink", "VLINK"),
    swatch("Panel29", 4, "ALink", "ALINK"), swatch("Panel27", 5, "Font", "Font"),
    {.kind = K::Button, .name = "Button7", .parent = "Panel26", .left = 4, .top = 70, .width = 57, .height = 27,
     .caption = "Colors"},
    {.kind = K::Button, .name = "Button29", .parent = "Panel26", .left = 64, .top = 70, .width = 57, .height = 27,
     .caption = "Font"},
    {.kind = K::PictureButton, .name = "BitBtn20", .parent = "Panel26", .left = 124, .top = 70, .width = 57,
     .height = 27, .caption = "OK"},

    // The page-start panel covers the whole toolbar.
    {.kind = K::Panel, .name = "Panel45", .parent = "Panel1", .left = 8, .top = 0, .width = 185, .height = 129,
     .visible = false},
    pageStartButton("Button70", 0, "Add Current Colors"),
    pageStartButton("Button71", 1, "Add Colors/Set 0 Margins"),
    pageStartButton("Button79", 2, "Set 0 Margin/No Colors"),
    pageStartButton("Button72", 3, "No Colors/No Margins"),
    pageStartButton("Button87", 4, "Background picture"),

    // The background picture lies over the page-start panel.
    {.kind = K::Panel, .name = "Panel63", .parent = "Panel1", .left = 8, .top = 0, .width = 185, .height = 129,
     .visible = false},
    {.kind = K::Edit, .name = "Edit104", .parent = "Panel63", .left = 4, .top = 6, .width = 177, .height = 21,
     .hint = "Double click to open a dialog box ", .text = "some.gif"},
    {.kind = K::Label, .name = "Label5", .parent = "Panel63", .left = 4, .top = 37, .width = 36, .height = 16,
     .caption = "Height"},
    {.kind = K::Edit, .name = "Edit105", .parent = "Panel63", .left = 42, .top = 34, .width = 45, .height = 21,
     .text = "0"},
    {.kind = K::Label, .name = "Label6", .parent = "Panel63", .left = 94, .top = 37, .width = 36, .height = 16,
     .caption = "Width"},
    {.kind = K::Edit, .name = "Edit106", .parent = "Panel63", .left = 132, .top = 34, .width = 49, .height = 21,
     .text = "0"},
    {.kind = K::RadioButton, .name = "RadioButton82", .parent = "Panel63", .left = 4, .top = 66, .width = 84,
     .height = 17, .caption = "fixed (IE)"},
    {.kind = K::RadioButton, .name = "RadioButton83", .parent = "Panel63", .left = 96, .top = 66, .width = 84,
     .height = 17, .caption = "Normal", .checked = true},
    {.kind = K::PictureButton, .name = "BitBtn33", .parent = "Panel63", .left = 55, .top = 96, .width = 75,
     .height = 25, .caption = "Done"},
};
// clang-format on

constexpr std::pair<const char*, PageStart> kPageStartButtons[] = {
    {"Button70", PageStart::CurrentColours},
    {"Button71", PageStart::ColoursZeroMargins},
    {"Button79", PageStart::ZeroMarginsNoColours},
    {"Button72", PageStart::NoColoursNoMargins},
};

// The swatch shows the colour; its caption stays readable in black or white, whichever stands out.
void setSwatchColour(Panel& swatch, int colour) {
    // A swatch colour darker than lightness 128 gets a white caption, any other a black one.
    setColour(swatch, QPalette::Window, colour);
    setColour(swatch, QPalette::WindowText,
              colourFromNumber(colour).lightness() < 128 ? colours::kWhite : colours::kBlack);
}

} // namespace

// The swatches and hex fields start from defaultColourSet; the settings file is read only when
// Button63 opens the panel.
PageBodyPanels::PageBodyPanels(ControlRegistry& controls, const Commands& commands, MainText& text,
                               SettingsStore& store, SharedDialogs& dialogs, FileCommands& files)
    : controls_(controls), platform_(commands.platform()), text_(text), store_(store), dialogs_(dialogs),
      files_(files) {
    buildControls(controls, nullptr, kControls);
    const ColourSet design = defaultColourSet();
    // Six passes, one per entry of kColourControls; each swatch's click passes its own index.
    for (int i = 0; i < 6; ++i) {
        const auto& colour = kColourControls[i];
        const auto slot = static_cast<std::size_t>(colour.colour);
        controls.get<LineEdit>(QString::fromUtf8(colour.hexField))
            ->setText(QString::fromStdString(design.hex[slot]));
        setSwatchColour(*controls.get<Panel>(QString::fromUtf8(colour.swatch)), design.swatch[slot]);
        commands.onClick(QString::fromUtf8(colour.swatch), [this, i] { swatchClick(i); });
    }
    commands.onClick(QStringLiteral("Button63"), [this] { Button63Click(); });
    // Shows the page-start panel only; each of its buttons hides it again.
    commands.onClick(QStringLiteral("Button5"),
                     [this] { controls_.get<QWidget>(QStringLiteral("Panel45"))->show(); });
    commands.onClick(QStringLiteral("Button7"), [this] { Button7Click(); });
    commands.onClick(QStringLiteral("Button29"), [this] { Button29Click(); });
    commands.onClick(QStringLiteral("BitBtn20"), [this] { BitBtn20Click(); });
    // Only the first four page-start buttons map to a PageStart; Button87 opens the picture panel
    // instead.
    for (int i = 0; i < 4; ++i)
        commands.onClick(QString::fromUtf8(kPageStartButtons[i].first), [this, i] { pageStartClick(i); });
    commands.onClick(QStringLiteral("Button87"), [this] { Button87Click(); });
    commands.onDoubleClick(QStringLiteral("Edit104"), [this] {
        files_.pickFile(*controls_.get<LineEdit>(QStringLiteral("Edit104")), kGifType);
    });
    commands.onClick(QStringLiteral("BitBtn33"), [this] { BitBtn33Click(); });
}

// A store of its own is loaded, so store_ is left as it was. Each opening replaces whatever the
// swatches showed with the file's set.
void PageBodyPanels::Button63Click() {
    // The colour set as the file holds it: hex texts first, then the swatches, one by one, so that a
    // line that is not a number stops the opening with the colours before it already set.
    SettingsStore onDisk;
    onDisk.load(settingsfiles::kSettings);
    for (const auto& colour : kColourControls)
        controls_.get<LineEdit>(QString::fromUtf8(colour.hexField))
            ->setText(QString::fromStdString(onDisk.line(colourHexLine(colour.colour))));
    for (const auto& colour : kColourControls)
        setSwatchColour(*controls_.get<Panel>(QString::fromUtf8(colour.swatch)),
                        onDisk.integerLine(colourSwatchLine(colour.colour)));
    controls_.get<QWidget>(QStringLiteral("Panel26"))->show();
}

// A cancelled dialog leaves the swatch and its hex text as they were. The dialog starts from the
// colour last chosen by any command.
void PageBodyPanels::swatchClick(int index) {
    const auto chosen = chooseColour(platform_, dialogs_);
    if (!chosen)
        return;
    const auto& colour = kColourControls[index];
    controls_.get<LineEdit>(QString::fromUtf8(colour.hexField))
        ->setText(QString::fromStdString(hexColour(*chosen)));
    setSwatchColour(*controls_.get<Panel>(QString::fromUtf8(colour.swatch)), *chosen);
}

namespace {

// The five body colours in the order background, text, link, visited and active link. The font
// colour in Edit59 is not among them.
BodyColours bodyColours(const ControlRegistry& controls) {
    auto hex = [&](const char* field) {
        return controls.get<LineEdit>(QString::fromUtf8(field))->text().toStdString();
    };
    return {hex("Edit10"), hex("Edit11"), hex("Edit12"), hex("Edit57"), hex("Edit58")};
}

} // namespace

void PageBodyPanels::Button7Click() {
    text_.insertPieces(bodyColourTag(bodyColours(controls_)));
}

// Inserts a font colour tag from the font swatch's hex text alone.
void PageBodyPanels::Button29Click() {
    text_.insertPieces(
        fontColourTag(controls_.get<LineEdit>(QStringLiteral("Edit59"))->text().toStdString()));
}

// Hides the panel, rebuilds the set from each hex text and each swatch's window colour, and writes
// it to the settings file at once, so the next Button63 opens with it.
void PageBodyPanels::BitBtn20Click() {
    controls_.get<QWidget>(QStringLiteral("Panel26"))->hide();
    ColourSet colours;
    for (const auto& colour : kColourControls) {
        const auto slot = static_cast<std::size_t>(colour.colour);
        colours.hex[slot] = controls_.get<LineEdit>(QString::fromUtf8(colour.hexField))->text().toStdString();
        colours.swatch[slot] = numberFromColour(
            controls_.get<Panel>(QString::fromUtf8(colour.swatch))->palette().color(QPalette::Window));
    }
    store_.writeLinesNow(settingsfiles::kSettings, colourSetLines(colours));
}

// pageStart takes the current title and body colours and returns the pieces to insert and the
// title to put back.
void PageBodyPanels::pageStartClick(int index) {
    auto* title = controls_.get<LineEdit>(QStringLiteral("Edit9"));
    const PageHead head =
        pageStart(kPageStartButtons[index].second, {title->text().toStdString(), bodyColours(controls_)});
    text_.insertPieces(head.pieces);
    title->setText(QString::fromStdString(head.title));
    controls_.get<QWidget>(QStringLiteral("Panel45"))->hide();
}

// Panel63 covers Panel45 in the same place, and Panel45 stays shown beneath it. The file picker
// opens straight away for Edit104.
void PageBodyPanels::Button87Click() {
    controls_.get<QWidget>(QStringLiteral("Panel63"))->show();
    files_.pickFile(*controls_.get<LineEdit>(QStringLiteral("Edit104")), kGifType);
}

// The picture name, height and width go as typed, with whether "fixed (IE)" is checked. Both
// panels are hidden, since the page-start panel was still shown under this one.
void PageBodyPanels::BitBtn33Click() {
    auto* title = controls_.get<LineEdit>(QStringLiteral("Edit9"));
    auto text = [&](const char* field) {
        return controls_.get<LineEdit>(QString::fromUtf8(field))->text().toStdString();
    };
    const PageHead head =
        backgroundPicture({title->text().toStdString(), text("Edit104"), text("Edit105"), text("Edit106"),
                           controls_.get<QRadioButton>(QStringLiteral("RadioButton82"))->isChecked()});
    text_.insertPieces(head.pieces);
    title->setText(QString::fromStdString(head.title));
    controls_.get<QWidget>(QStringLiteral("Panel63"))->hide();
    controls_.get<QWidget>(QStringLiteral("Panel45"))->hide();
}

} // namespace pagewick
