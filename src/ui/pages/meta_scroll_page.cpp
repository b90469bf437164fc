/*
 * Builds the Meta/Scroll/Multicol tab from its control table and wires each button to insert
 * pieces into the main text. The meta button reads the content field and the checked name. The
 * multicol start reads the column and gutter fields, and the end needs no input. The scroll-down
 * button goes through the shared page request, and the hint label shows a message box.
 */
#include "ui/pages/meta_scroll_page.h"

#include "document/main_text.h"
#include "examples/example_pages.h"
#include "tabs/meta_scroll.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

#include <QCoreApplication>

namespace pagewick {

namespace {

// Every control of this tab is placed on this parent.
constexpr char kPage[] = "TabSheet9";

constexpr char kHintMessage[] = "This Tag only works in Netscape Navigator";

constexpr int kLinkBlue = 0xFF0000;
constexpr FontDecl kLinkFont{.name = "MS Sans Serif", .pointSize = 8, .underline = true};

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::field("Edit70", kPage, {8, 8, 181, 21}, "Words, Words").withAccessibleName("Meta content"),
    rows::radio("RadioButton65", kPage, {8, 34, 88, 17}, "description").checkedAtStart(),
    rows::radio("RadioButton66", kPage, {104, 34, 85, 17}, "keywords"),
    rows::button("Button76", kPage, {8, 58, 181, 25}, "Meta"),
    rows::button("Button77", kPage, {8, 98, 181, 25}, "Scroll down Script"),
    rows::button("Button67", kPage, {8, 138, 88, 25}, "<Multicol>"),
    rows::button("Button68", kPage, {101, 138, 88, 25}, "</Multicol>"),
    rows::label("Label123", kPage, {8, 173, 42, 16}, "Colums"),
    rows::field("Edit73", kPage, {52, 170, 44, 21}, "2"),
    rows::label("Label124", kPage, {101, 173, 42, 16}, "Gutter"),
    rows::field("Edit74", kPage, {145, 170, 44, 21}, "20"),
    rows::label("Label71", kPage, {8, 204, 40, 16}, "Hint").withTextColour(kLinkBlue).withFont(kLinkFont),
};
// clang-format on

constexpr std::pair<const char*, MetaName> kMetaNames[] = {
    {"RadioButton65", MetaName::Description},
    {"RadioButton66", MetaName::Keywords},
};

} // namespace

std::span<const ControlDecl> MetaScrollPage::controls() {
    return kControls;
}

// Each handler reads its fields when it runs, so what is inserted follows the latest typing, not
// the values at construction.
MetaScrollPage::MetaScrollPage(const PageContext& page) {
    page.build(kControls);
    MainText& text = page.text;

    const auto& content = page.get<LineEdit>("Edit70");
    // Maps each radio button to its meta name; it is copied into the handler below.
    const RadioGroup names(page, kMetaNames);
    page.onClick("Button76", [&text, &content, names] {
        text.insertPieces(metaElement({textOf(content), names.checkedOrFirst()}));
    });

    requestPageOnClick(page, "Button77", kScrollDownKind);

    const auto& columns = page.get<LineEdit>("Edit73");
    const auto& gutter = page.get<LineEdit>("Edit74");
    // Both fields are read as text at click time; with the defaults they give columns "2" and
    // gutter "20".
    page.onClick("Button67", [&] { text.insertPieces(multicolStart({textOf(columns), textOf(gutter)})); });
    page.onClick("Button68", [&text] { text.insertPieces(multicolEnd()); });

    // Although it is a label, the hint is clickable, and its message box takes the application
    // name as its title.
    page.onClick("Label71", [&page] { // "Hint"
        page.platform.showMessage(QCoreApplication::applicationName(), QString::fromUtf8(kHintMessage));
    });
}

} // namespace pagewick
