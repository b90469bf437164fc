/*
 * Builds the list builder's controls from a declaration table and connects its buttons. Three
 * radio groups (kind, numbering, bullet) are read fresh into a ListChoice on every click. The
 * hidden marker field Edit103 carries state from one click to the next. "Lists" resets it and the
 * item fields, each LI/DT or DD click feeds the field text and the marker to the list builder and
 * stores the marker it returns, and "Done" inserts the closing tag for the chosen kind.
 */
#include "ui/list_builder_panel.h"

#include "document/main_text.h"
#include "ui/widgets.h"

#include <QPushButton>
#include <QRadioButton>

namespace pagewick {

namespace {

using K = ControlKind;

// Every radio button is 150 by 17, so only the name, parent, position, caption and first check
// state vary.
constexpr ControlDecl radio(const char* name, const char* parent, int left, int top, const char* caption,
                            bool checked = false) {
    return {.kind = K::RadioButton,
            .name = name,
            .parent = parent,
            .left = left,
            .top = top,
            .width = 150,
            .height = 17,
            .caption = caption,
            .checked = checked};
}

// clang-format off
constexpr ControlDecl kControls[] = {
    radio("RadioButton27", "Panel13", 8, 8, "Ordered list", true),
    radio("RadioButton28", "Panel13", 8, 28, "Unordered list"),
    radio("RadioButton29", "Panel13", 8, 48, "Definition list"),
    {.kind = K::Panel, .name = "Panel31", .parent = "Panel13", .left = 8, .top = 72, .width = 185, .height = 101,
     .caption = "Ordered list items", .colour = colours::kWhite, .captionOnTop = true},
    radio("RadioButton30", "Panel31", 8, 22, "Roman Numerals", true),
    radio("RadioButton31", "Panel31", 8, 41, "Roman Capitals"),
    radio("RadioButton32", "Panel31", 8, 60, "Cap. letters"),
    radio("RadioButton33", "Panel31", 8, 79, "Lower case"),
    {.kind = K::Panel, .name = "Panel32", .parent = "Panel13", .left = 8, .top = 180, .width = 185, .height = 82,
     .caption = "Unordered list items", .colour = colours::kGrey, .captionOnTop = true},
    radio("RadioButton34", "Panel32", 8, 22, "Square", true),
    radio("RadioButton35", "Panel32", 8, 41, "Disc"),
    radio("RadioButton36", "Panel32", 8, 60, "Circle"),
    {.kind = K::Edit, .name = "Edit33", .parent = "Panel13", .left = 8, .top = 272, .width = 121, .height = 21},
    {.kind = K::Button, .name = "Button36", .parent = "Panel13", .left = 136, .top = 272, .width = 57, .height = 21,
     .caption = "LI/DT"},
    {.kind = K::Edit, .name = "Edit34", .parent = "Panel13", .left = 8, .top = 300, .width = 121, .height = 21,
     .visible = false},
    {.kind = K::Button, .name = "Button30", .parent = "Panel13", .left = 136, .top = 300, .width = 57, .height = 21,
     .caption = "DD", .visible = false},
    {.kind = K::PictureButton, .name = "BitBtn13", .parent = "Panel13", .left = 63, .top = 334, .width = 75,
     .height = 25, .caption = "Done"},
    // Run only by the program: they never show.
    {.kind = K::Button, .name = "Button64", .parent = "Panel13", .left = 8, .top = 334, .width = 49, .height = 25,
     .caption = "Start list", .visible = false},
    {.kind = K::Button, .name = "Button65", .parent = "Panel13", .left = 144, .top = 334, .width = 49, .height = 25,
     .caption = "End list", .visible = false},
    {.kind = K::Edit, .name = "Edit103", .parent = "Panel13", .left = 8, .top = 334, .width = 49, .height = 21,
     .visible = false, .text = "start"},
};
// clang-format on

constexpr std::pair<const char*, ListKind> kKinds[] = {
    {"RadioButton27", ListKind::Ordered},
    {"RadioButton28", ListKind::Unordered},
    {"RadioButton29", ListKind::Definition},
};
// The four numbering buttons sit on Panel31, and the three bullet buttons below sit on Panel32. In
// each table the first entry is the group's fallback.
constexpr std::pair<const char*, Numbering> kNumberings[] = {
    {"RadioButton30", Numbering::RomanNumerals},
    {"RadioButton31", Numbering::RomanCapitals},
    {"RadioButton32", Numbering::CapitalLetters},
    {"RadioButton33", Numbering::LowerCase},
};
constexpr std::pair<const char*, Bullet> kBullets[] = {
    {"RadioButton34", Bullet::Square},
    {"RadioButton35", Bullet::Disc},
    {"RadioButton36", Bullet::Circle},
};

// The value of the selected radio button of a group.
template <class T, std::size_t N>
T selected(const ControlRegistry& controls, const std::pair<const char*, T> (&group)[N]) {
    // Entries are tested in table order, and the first checked button's value wins.
    for (const auto& [name, value] : group)
        if (controls.get<QRadioButton>(QString::fromUtf8(name))->isChecked())
            return value;
    // With no button of the group checked, the first entry is returned; for example, kKinds then
    // yields ListKind::Ordered.
    return group[0].second;
}

} // namespace

// Builds the controls declared in kControls, turns Panel13's bevel sunken, then hangs each command
// on its control by name; the handlers capture this.
ListBuilderPanel::ListBuilderPanel(ControlRegistry& controls, const Commands& commands, MainText& text)
    : controls_(controls), text_(text) {
    buildControls(controls, nullptr, kControls);
    controls.get<Panel>(QStringLiteral("Panel13"))->setFrameShadow(QFrame::Sunken);
    commands.onClick(QStringLiteral("Button45"), [this] { Button45Click(); });
    for (const auto& [name, kind] : kKinds)
        commands.onClick(QString::fromUtf8(name), [this, kind = kind] { kindClick(kind); });
    // Edit33 and Button36 share a top of 272, and Edit34 and Button30 share 300, so Enter in an
    // item field presses the button on its row.
    commands.onClick(QStringLiteral("Button36"), [this] { itemClick(false); });
    commands.onClick(QStringLiteral("Button30"), [this] { itemClick(true); });
    // Start list and End list never show and run only from the program. Start inserts the opening
    // for the whole choice, while End needs only the kind.
    commands.onClick(QStringLiteral("Button64"), [this] { text_.insertPieces(listOpening(choice())); });
    commands.onClick(QStringLiteral("Button65"), [this] { text_.insertPieces(listClosing(choice().kind)); });
    commands.onClick(QStringLiteral("BitBtn13"), [this] { BitBtn13Click(); });
}

// Read on each call, so a handler always sees the buttons as they stand at the click.
ListChoice ListBuilderPanel::choice() const {
    return {selected(controls_, kKinds), selected(controls_, kNumberings), selected(controls_, kBullets)};
}

// Both item fields get kListTextDefault, and the panel is shown before the marker is reset to
// kListStart, so the next item starts a fresh list.
void ListBuilderPanel::Button45Click() {
    const QString start = QString::fromUtf8(kListTextDefault.data(), kListTextDefault.size());
    controls_.get<LineEdit>(QStringLiteral("Edit33"))->setText(start);
    controls_.get<LineEdit>(QStringLiteral("Edit34"))->setText(start);
    controls_.get<QWidget>(QStringLiteral("Panel13"))->show();
    controls_.get<LineEdit>(QStringLiteral("Edit103"))
        ->setText(QString::fromUtf8(kListStart.data(), kListStart.size()));
}

// listKindLook picks the colours of the ordered and unordered panels, showing which group applies.
// The DD field and button appear only for a definition list.
void ListBuilderPanel::kindClick(ListKind kind) {
    const ListKindLook look = listKindLook(kind);
    setColour(*controls_.get<Panel>(QStringLiteral("Panel31")), QPalette::Window, look.orderedPanelColour);
    setColour(*controls_.get<Panel>(QStringLiteral("Panel32")), QPalette::Window, look.unorderedPanelColour);
    controls_.get<QWidget>(QStringLiteral("Edit34"))->setVisible(look.definitionShown);
    controls_.get<QWidget>(QStringLiteral("Button30"))->setVisible(look.definitionShown);
}

// The marker is read before the insertion and replaced after it, so each step sees the marker left
// by the step before. The item field is then cleared for the next entry.
void ListBuilderPanel::itemClick(bool definition) {
    auto* field = controls_.get<LineEdit>(definition ? QStringLiteral("Edit34") : QStringLiteral("Edit33"));
    auto* marker = controls_.get<LineEdit>(QStringLiteral("Edit103"));
    const ListItemFields fields{choice(), field->text().toStdString(), marker->text().toStdString()};
    const ListStep step = definition ? listDefinition(fields) : listItem(fields);
    text_.insertPieces(step.pieces);
    marker->setText(QString::fromStdString(step.marker));
    field->clear();
}

// Closes the list of the kind chosen now, as End list does, then hides the panel.
void ListBuilderPanel::BitBtn13Click() {
    text_.insertPieces(listClosing(choice().kind));
    controls_.get<QWidget>(QStringLiteral("Panel13"))->hide();
}

} // namespace pagewick
