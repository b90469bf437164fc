/*
 * Builds the "Divs" tab's controls and turns the current values of its two colour swatches, style
 * lists, margin fields and picture field into style blocks inserted into the main text. The
 * controls are built by built() inside the first member initializer, so both Swatch members find
 * their panels and hex fields already made. Each swatch click runs the colour dialog and then
 * writes that swatch's lines to the settings file. Each time this tab becomes the current one, the
 * colours are read back from a freshly loaded store. The font family list is rebuilt every time it
 * drops down, from the font dialog's answer and rememberedFont_.
 */
#include "ui/pages/divisions_page.h"

#include "blocks/divisions.h"
#include "document/main_text.h"
#include "settings/settings_files.h"
#include "settings/settings_store.h"
#include "text/user_error.h"
#include "ui/kit/fields.h"
#include "ui/kit/shared_dialogs.h"
#include "ui/kit/widgets.h"

#include <QTabWidget>

namespace pagewick {

namespace {

// kPage is the tab sheet that holds every top-level control here; kHeadings is the group box that
// holds the six heading radios and the class-name row.
constexpr char kPage[] = "TabSheet8";
constexpr char kHeadings[] = "GroupBox6";

// Every list is declared empty; its entries come from setEntries in the constructor, except the
// font family list, which only gets entries when it first drops down.
constexpr ControlDecl combo(const char* name, Bounds at, const char* caption) {
    return rows::combo(name, kPage, at, {}, caption);
}

// A margin label stands level with the text of the field to its right.
constexpr ControlDecl marginLabel(const char* name, int left, int top, int width, const char* caption) {
    // The label is 3 pixels lower than the field's top and 16 high: a field at top 127 gets a
    // label at 130.
    return rows::label(name, kPage, {left, top + 3, width, 16}, caption);
}

constexpr ControlDecl heading(const char* name, int index, const char* caption) {
    // The radios sit in a row, 31 pixels apart: index 0 starts at left 4 and index 5 starts at
    // 159, ending at 190 inside the 193-wide group.
    return rows::radio(name, kHeadings, {4 + index * 31, 9, 31, 17}, caption);
}

// The hidden hex field and the panel share these bounds, so the panel covers its field exactly.
constexpr Bounds kBackgroundSwatch{4, 4, 44, 44};
constexpr Bounds kFontSwatch{52, 4, 44, 44};

// clang-format off
constexpr ControlDecl kControls[] = {
    // The swatches lie over their hex texts.
    rows::field("Edit53", kPage, kBackgroundSwatch).hidden(),
    rows::panel("Panel25", kPage, kBackgroundSwatch, "BG"),
    rows::field("Edit52", kPage, kFontSwatch).hidden(),
    rows::panel("Panel24", kPage, kFontSwatch, "Font"),
    combo("ComboBox7", {100, 4, 93, 21}, "Font-weight"),
    combo("ComboBox6", {100, 27, 93, 21}, "Font-style"),
    combo("ComboBox2", {4, 52, 72, 21}, "Font-size"),
    combo("ComboBox3", {80, 52, 113, 21}, "Font-Family"),
    combo("ComboBox4", {4, 77, 84, 21}, "Text-deco"),
    combo("ComboBox5", {92, 77, 101, 21}, "Border"),
    combo("ComboBox11", {4, 102, 189, 21}, "Position"),
    marginLabel("Label56", 4, 127, 56, "Margin-left"),
    rows::field("Edit54", kPage, {60, 127, 32, 21}, kNoMargin.data()),
    marginLabel("Label57", 96, 127, 66, "Margin-right"),
    rows::field("Edit55", kPage, {162, 127, 31, 21}, kNoMargin.data()),
    marginLabel("Label58", 4, 151, 56, "Margin-top"),
    rows::field("Edit65", kPage, {60, 151, 32, 21}, kNoMargin.data()),
    marginLabel("Label59", 96, 151, 66, "Margin-bottom"),
    rows::field("Edit67", kPage, {162, 151, 31, 21}, kNoMargin.data()),
    rows::field("Edit56", kPage, {4, 176, 105, 21}, kNoPicture.data())
        .withHint("Double click to open a dialog box ").withAccessibleName("Background picture"),
    rows::pictureButton("BitBtn19", kPage, {112, 176, 38, 21}, "Set"),
    rows::button("Button61", kPage, {153, 176, 40, 21}, "<DIV>"),
    rows::group(kHeadings, kPage, {2, 199, 193, 53}, ""),
    heading("RadioButton49", 0, "H1").checkedAtStart(),
    heading("RadioButton50", 1, "H2"),
    heading("RadioButton51", 2, "H3"),
    heading("RadioButton52", 3, "H4"),
    heading("RadioButton53", 4, "H5"),
    heading("RadioButton54", 5, "H6"),
    rows::field("Edit66", kHeadings, {8, 28, 85, 21}, "StyleName").withAccessibleName("Class name"),
    rows::button("Button74", kHeadings, {97, 28, 44, 21}, "Style"),
    rows::button("Button75", kHeadings, {143, 28, 42, 21}, "Write"),
};
// clang-format on

constexpr std::pair<const char*, HeadingLevel> kHeadingLevels[] = {
    {"RadioButton49", HeadingLevel::H1}, {"RadioButton50", HeadingLevel::H2},
    {"RadioButton51", HeadingLevel::H3}, {"RadioButton52", HeadingLevel::H4},
    {"RadioButton53", HeadingLevel::H5}, {"RadioButton54", HeadingLevel::H6},
};

// This returns the same context so it can be passed straight to the first Swatch initializer,
// which makes the build happen before any swatch looks up its controls.
const PageContext& built(const PageContext& page) {
    page.build(kControls);
    return page;
}

// This copies the item texts in list order; an empty list gives an empty vector.
std::vector<std::string> entriesOf(const QComboBox& combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(combo.itemText(i).toStdString());
    return entries;
}

} // namespace

std::span<const ControlDecl> DivisionsPage::controls() {
    return kControls;
}

// Members are initialized in declaration order: page_, then background_ (which triggers the
// build), then font_, then rememberedFont_.
DivisionsPage::DivisionsPage(const PageContext& page)
    : page_(page), background_(built(page), "Panel25", "Edit53"), font_(page, "Panel24", "Edit52"),
      rememberedFont_(kFirstRememberedFont) {
    // Default colours are shown at start; nothing is read from the settings file until the tab is
    // first selected.
    show(DivisionColours{});
    page.onClick("Panel25", [this] { chooseAndStore(DivisionSwatch::Background); });
    page.onClick("Panel24", [this] { chooseAndStore(DivisionSwatch::Font); });

    auto& pages = page.get<QTabWidget>("PageControl1");
    auto& sheet = page.get<QWidget>(kPage);
    // currentChanged fires on every tab switch, but colours are restored only when the switch
    // lands on this sheet.
    QObject::connect(&pages, &QTabWidget::currentChanged, &sheet, [this, &page, &pages, &sheet] {
        if (pages.currentWidget() == &sheet)
            page.commands.run([this] { restoreColours(); });
    });

    auto& weight = page.get<ComboBox>("ComboBox7");
    auto& style = page.get<ComboBox>("ComboBox6");
    auto& size = page.get<ComboBox>("ComboBox2");
    auto& family = page.get<ComboBox>("ComboBox3");
    auto& decoration = page.get<ComboBox>("ComboBox4");
    auto& border = page.get<ComboBox>("ComboBox5");
    auto& position = page.get<ComboBox>("ComboBox11");
    // The family list is not filled here.
    setEntries(weight, kFontWeights);
    setEntries(style, kFontStyles);
    setEntries(size, kFontSizes);
    setEntries(decoration, kTextDecorations);
    setEntries(border, kBorders);
    setEntries(position, positionEntries());

    // The list offers the last font accepted in the font dialog, which runs as the list drops down.
    QObject::connect(&family, &ComboBox::droppedDown, &family, [this, &page, &family] {
        // A cancelled font dialog passes nullopt, and fontFamilyAfterDialog then works from the
        // current entries and the remembered font alone. The returned list replaces both the
        // remembered font and the entries.
        page.commands.run([this, &page, &family] {
            const auto chosen = chooseFont(page.platform, page.dialogs);
            const FontFamilyList list =
                fontFamilyAfterDialog(entriesOf(family), rememberedFont_,
                                      chosen ? std::optional(chosen->name.toStdString()) : std::nullopt);
            rememberedFont_ = list.rememberedFont;
            setEntries(family, list.entries);
        });
    });

    const auto& marginLeft = page.get<LineEdit>("Edit54");
    const auto& marginRight = page.get<LineEdit>("Edit55");
    const auto& marginTop = page.get<LineEdit>("Edit65");
    const auto& marginBottom = page.get<LineEdit>("Edit67");
    auto& picture = page.get<LineEdit>("Edit56");
    // Every field is read when the lambda is called, so each button uses the values shown at the
    // moment of the click.
    auto styleFields = [&, this]() -> DivisionStyleFields {
        return {.fontHex = font_.hex(),
                .backgroundHex = background_.hex(),
                .position = selectedEntry(position),
                .fontWeight = selectedEntry(weight),
                .fontStyle = selectedEntry(style),
                .fontSize = selectedEntry(size),
                .fontFamily = selectedEntry(family),
                .decoration = selectedEntry(decoration),
                .border = selectedEntry(border),
                .picture = textOf(picture),
                .marginLeft = textOf(marginLeft),
                .marginRight = textOf(marginRight),
                .marginTop = textOf(marginTop),
                .marginBottom = textOf(marginBottom)};
    };
    // A double click on the picture field opens a file chooser for the Jpg type.
    page.pickFileOnDoubleClick("Edit56", OpenType::Jpg);

    MainText& text = page.text;
    // This inserts the block's pieces and then replaces the picture field with the block's picture
    // text.
    auto write = [&text, &picture](const StyleBlock& block) {
        text.insertPieces(block.pieces);
        setTextOf(picture, block.picture);
    };
    // checkedOrFirst falls back to H1, the first entry in kHeadingLevels, when no radio is
    // checked.
    const RadioGroup levels(page, kHeadingLevels);
    const auto& className = page.get<LineEdit>("Edit66");
    auto headingClass = [levels, &className]() -> HeadingClassFields {
        return {levels.checkedOrFirst(), textOf(className)};
    };
    page.onClick("BitBtn19", [write, styleFields] { write(divisionStyle(styleFields())); }); // "Set"
    page.onClick("Button74", [write, styleFields, headingClass] {                            // "Style"
        write(headingClassStyle(headingClass(), styleFields()));
    });
    // "Write" inserts only the heading class element and leaves the picture field untouched,
    // unlike "Set" and "Style".
    page.onClick("Button75",
                 [&text, headingClass] { text.insertPieces(headingClassElement(headingClass())); });
    page.onClick("Button61", [&text] { text.insertPieces(emptyDivision()); }); // "<DIV>"
}

// The hex texts and swatch colours are taken from both swatches as they are now.
DivisionColours DivisionsPage::colours() const {
    return {background_.hex(), font_.hex(), background_.colour(), font_.colour()};
}

void DivisionsPage::show(const DivisionColours& colours) {
    background_.setHex(colours.backgroundHex);
    background_.setColour(colours.backgroundSwatch);
    font_.setHex(colours.fontHex);
    font_.setColour(colours.fontSwatch);
}

// The lines are written whether or not the dialog was confirmed, so a cancelled dialog rewrites
// the swatch's current values.
void DivisionsPage::chooseAndStore(DivisionSwatch swatch) {
    (swatch == DivisionSwatch::Background ? background_ : font_).choose();
    page_.store.writeLinesNow(settingsfiles::kSettings, divisionSwatchLines(swatch, colours()));
}

void DivisionsPage::restoreColours() {
    // A separate store is used: the file is loaded into it without touching page_.store.
    SettingsStore onDisk;
    try {
        onDisk.load(settingsfiles::kSettings);
    } catch (const UserError&) {
        return; // a file that cannot be read has no colours to give back: no error box
    }
    // restoredDivisionColours receives the colours on screen together with a way to read file
    // lines by index, so any value it does not take from the file stays as shown.
    show(restoredDivisionColours(colours(), [&onDisk](int index) { return onDisk.line(index); }));
}

} // namespace pagewick
