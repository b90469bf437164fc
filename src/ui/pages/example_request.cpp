#include "ui/pages/example_request.h"

#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"

#include <string>

namespace pagewick {

namespace {

constexpr int kRed = 0x0000FF;
constexpr FontDecl kTitleFont{.name = "MS Sans Serif", .pointSize = 8, .bold = true};

// clang-format off
constexpr ControlDecl kControls[] = {
    // Over the top right of the text area.
    rows::panel("Panel50", "", {248, 24, 185, 105}).hidden(),
    rows::label("Label120", "Panel50", {8, 6, 169, 16}, "Warning").withTextColour(kRed).withFont(kTitleFont),
    rows::label("Label121", "Panel50", {8, 26, 169, 16}, "All current text will be deleted. do "),
    rows::label("Label122", "Panel50", {8, 42, 169, 16}, "wish to continue?"),
    rows::button("Button80", "Panel50", {16, 70, 73, 25}, "OK"),
    rows::button("Button81", "Panel50", {96, 70, 73, 25}, "Cancel"),
    // The kind of the last request; it names no page at start.
    rows::field("Edit93", "Panel50", {8, 70, 8, 21}, "Edit93").hidden(),
};
// clang-format on

} // namespace

ExampleRequest::ExampleRequest(const PageContext& page) {
    page.build(kControls);
    auto& panel = page.get<QWidget>("Panel50");
    page.onClick("Button81", [&panel] { panel.hide(); }); // "Cancel"
}

void requestPageOnClick(const PageContext& page, const char* button, const char* kind) {
    auto& panel = page.get<QWidget>("Panel50");
    auto& pageKind = page.get<LineEdit>("Edit93");
    page.onClick(button, [&panel, &pageKind, kind = std::string(kind)] {
        setTextOf(pageKind, kind);
        // A warning shows above whatever else lies over the text area.
        panel.raise();
        panel.show();
    });
}

} // namespace pagewick
