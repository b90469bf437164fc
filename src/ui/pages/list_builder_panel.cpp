/*
 * Builds the hidden list-builder panel and wires it to write an HTML list into the main text one
 * step at a time. The Lists button on the HTML tab resets the two text fields, shows the panel and
 * puts kListStart into the hidden Edit103, which carries the marker from one step to the next.
 * Each LI/DT or DD click builds its step from the current kind, numbering and bullet, the field's
 * text and that marker, then inserts the step's pieces and stores the marker the step returns.
 * Done inserts the closing for the current kind and hides the panel.
 */
#include "ui/pages/list_builder_panel.h"

#include "document/main_text.h"
#include "toolbar/list_builder.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

namespace pagewick {

namespace {

constexpr ControlDecl radio(const char* name, const char* parent, int left, int top, const char* caption) {
    // Every radio on the panel is 150 wide and 17 high; only the position and the parent vary.
    return rows::radio(name, parent, {left, top, 150, 17}, caption);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::panel("Panel13", "", {232, 24, 201, 369}).withColour(colours::kGrey).hidden(),
    radio("RadioButton27", "Panel13", 8, 8, "Ordered list").checkedAtStart(),
    radio("RadioButton28", "Panel13", 8, 28, "Unordered list"),
    radio("RadioButton29", "Panel13", 8, 48, "Definition list"),
    rows::panel("Panel31", "Panel13", {8, 72, 185, 101}, "Ordered list items")
        .withColour(colours::kWhite).captionAtTop(),
    radio("RadioButton30", "Panel31", 8, 22, "Roman Numerals").checkedAtStart(),
    radio("RadioButton31", "Panel31", 8, 41, "Roman Capitals"),
    radio("RadioButton32", "Panel31", 8, 60, "Cap. letters"),
    radio("RadioButton33", "Panel31", 8, 79, "Lower case"),
    rows::panel("Panel32", "Panel13", {8, 180, 185, 82}, "Unordered list items")
        .withColour(colours::kGrey).captionAtTop(),
    radio("RadioButton34", "Panel32", 8, 22, "Square").checkedAtStart(),
    radio("RadioButton35", "Panel32", 8, 41, "Disc"),
    radio("RadioButton36", "Panel32", 8, 60, "Circle"),
    rows::field("Edit33", "Panel13", {8, 272, 121, 21}).withAccessibleName("Item text"),
    rows::button("Button36", "Panel13", {136, 272, 57, 21}, "LI/DT"),
    rows::field("Edit34", "Panel13", {8, 300, 121, 21}).hidden().withAccessibleName("Definition text"),
    rows::button("Button30", "Panel13", {136, 300, 57, 21}, "DD").hidden(),
    rows::pictureButton("BitBtn13", "Panel13", {63, 334, 75, 25}, "Done"),
    // Run only by the program: they never show.
    rows::button("Button64", "Panel13", {8, 334, 49, 25}, "Start list").hidden(),
    rows::button("Button65", "Panel13", {144, 334, 49, 25}, "End list").hidden(),
    rows::field("Edit103", "Panel13", {8, 334, 49, 21}, "start").hidden(),
};
// clang-format on

constexpr std::pair<const char*, ListKind> kKinds[] = {
    {"RadioButton27", ListKind::Ordered},
    {"RadioButton28", ListKind::Unordered},
    {"RadioButton29", ListKind::Definition},
};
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

} // namespace

ListBuilderPanel::ListBuilderPanel(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;
    auto& panel = page.get<Panel>("Panel13");
    // The sunken frame is set after building, on the panel that every other control here sits
    // inside.
    panel.setFrameShadow(QFrame::Sunken);
    auto& orderedItems = page.get<Panel>("Panel31");
    auto& unorderedItems = page.get<Panel>("Panel32");
    auto& itemText = page.get<LineEdit>("Edit33");
    auto& definitionText = page.get<LineEdit>("Edit34");
    auto& definitionButton = page.get<QWidget>("Button30");
    auto& marker = page.get<LineEdit>("Edit103");
    const RadioGroup kinds(page, kKinds);
    const RadioGroup numberings(page, kNumberings);
    const RadioGroup bullets(page, kBullets);
    // choice holds copies of the three groups, so it can itself be copied into each handler and
    // still read the radios at click time.
    auto choice = [kinds, numberings, bullets]() -> ListChoice {
        return {kinds.checkedOrFirst(), numberings.checkedOrFirst(), bullets.checkedOrFirst()};
    };

    page.onClick("Button45", [&] { // "Lists" on the HTML tab opens the panel
        setTextOf(itemText, kListTextDefault);
        setTextOf(definitionText, kListTextDefault);
        panel.show();
        // The marker is reset on every opening, so a new list begins from kListStart and not from
        // the last step's marker.
        setTextOf(marker, kListStart);
    });
    for (const auto& [name, kind] : kKinds) {
        // kind = kind copies the enum value into each closure. Until a kind is clicked, the
        // declared start state stands: Panel31 white, Panel32 grey, and the definition field and
        // DD button hidden.
        page.onClick(name, [&, kind = kind] {
            const ListKindLook look = listKindLook(kind);
            setColour(orderedItems, QPalette::Window, look.orderedPanelColour);
            setColour(unorderedItems, QPalette::Window, look.unorderedPanelColour);
            definitionText.setVisible(look.definitionShown);
            definitionButton.setVisible(look.definitionShown);
        });
    }
    // "LI/DT" and "DD" write one step of the list and move the marker on.
    auto item = [&text, &marker, choice](LineEdit& field, bool definition) {
        // The current marker goes into the step, and the marker the step returns replaces it, so
        // each click continues where the last one stopped.
        const ListItemFields fields{choice(), textOf(field), textOf(marker)};
        // DD builds a definition step from the definition field; LI/DT builds an item step, or a
        // term step for a definition list, from the item field.
        const ListStep step = definition ? listDefinition(fields) : listItem(fields);
        text.insertPieces(step.pieces);
        setTextOf(marker, step.marker);
        // The field is emptied so the next item starts blank.
        field.clear();
        field.setFocus(Qt::OtherFocusReason); // the panel stays for the next item
    };
    // item is copied into both handlers; it holds references to the text and the marker and its
    // own copy of choice.
    page.onClick("Button36", [item, &itemText] { item(itemText, false); });
    page.onClick("Button30", [item, &definitionText] { item(definitionText, true); });
    // The hidden Start list and End list buttons read the same choice as the visible ones.
    page.onClick("Button64", [&text, choice] { text.insertPieces(listOpening(choice())); });
    page.onClick("Button65", [&text, choice] { text.insertPieces(listClosing(choice().kind)); });
    // Done closes using the kind checked now, so switching kinds partway through a list changes
    // which closing is written.
    page.onClick("BitBtn13", [&text, &panel, choice] { // "Done"
        text.insertPieces(listClosing(choice().kind));
        panel.hide();
    });
}

} // namespace pagewick
