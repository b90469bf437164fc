/*
 * Builds the Windows tab: fields for width, height, remote address, link message and link picture,
 * and a MakeScript button that goes through the shared page request. remoteWindowSettings lets
 * other code read those fields together without knowing their names.
 */
#include "ui/pages/remote_window_page.h"

#include "examples/example_pages.h"
#include "ui/kit/fields.h"
#include "ui/kit/widgets.h"
#include "ui/pages/example_request.h"

namespace pagewick {

namespace {

constexpr char kPage[] = "TabSheet10";

constexpr const char* kFileHint = "Double click to open a dialog box ";

// A full-width label row; three of them stack 16 apart to introduce the tab.
constexpr ControlDecl line(const char* name, int top, const char* caption) {
    return rows::label(name, kPage, {4, top, 189, 16}, caption);
}

// clang-format off
constexpr ControlDecl kControls[] = {
    line("Label132", 6, "Launch a remote window with your"),
    line("Label133", 22, "own pre-defined width and height "),
    line("Label134", 38, "settings."),
    rows::label("Label135", kPage, {4, 67, 36, 16}, "Width"),
    rows::field("Edit94", kPage, {42, 64, 51, 21}, "250"),
    rows::label("Label136", kPage, {101, 67, 38, 16}, "Height"),
    rows::field("Edit95", kPage, {141, 64, 52, 21}, "300"),
    rows::field("Edit96", kPage, {4, 94, 189, 21}, kExampleRemotePage).withAccessibleName("Remote page address"),
    rows::field("Edit97", kPage, {4, 120, 189, 21}, "Add a link message here").withAccessibleName("Link message"),
    line("Label137", 150, "Or link with a graphic below"),
    rows::field("Edit98", kPage, {4, 168, 189, 21}, kPlaceholderPicture).withHint(kFileHint).withAccessibleName("Link picture"),
    rows::button("Button84", kPage, {4, 202, 189, 25}, "MakeScript"),
};
// clang-format on

} // namespace

// The lookups happen once, at the call. The returned function keeps references to the widgets, so
// it should be called only while this tab's widgets exist.
std::function<RemoteWindowFields()> remoteWindowSettings(const PageContext& page) {
    const auto& width = page.get<LineEdit>("Edit94");
    const auto& height = page.get<LineEdit>("Edit95");
    const auto& address = page.get<LineEdit>("Edit96");
    const auto& message = page.get<LineEdit>("Edit97");
    const auto& picture = page.get<LineEdit>("Edit98");
    // Each call builds a new RemoteWindowFields from the fields' current text.
    return [&]() -> RemoteWindowFields {
        return {textOf(width), textOf(height), textOf(address), textOf(message), textOf(picture)};
    };
}

std::span<const ControlDecl> RemoteWindowPage::controls() {
    return kControls;
}

RemoteWindowPage::RemoteWindowPage(const PageContext& page) {
    page.build(kControls);
    requestPageOnClick(page, "Button84", kRemoteWindowKind); // "MakeScript"
    // The address field opens a picker of the default type, and the picture field a Jpg one.
    page.pickFileOnDoubleClick("Edit96");
    page.pickFileOnDoubleClick("Edit98", OpenType::Jpg);
}

} // namespace pagewick
