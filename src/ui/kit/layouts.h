#pragma once

#include <optional>
#include <string_view>

namespace pagewick {

// The three window layouts, named by the screen size they are made for.
enum class Layout { Small, Medium, Large };

std::optional<Layout> layoutNamed(std::string_view name); // exact, case-sensitive
std::string_view layoutName(Layout layout);               // "640 x 480", "800 x 600", "1024 x 768"

// The positions and sizes a layout sets; everything else keeps its place.
struct LayoutGeometry {
    const char* menuItem; // the "Settings" menu item that carries the check mark
    int tagToolbarLeft;
    int toolbarWidth;
    int tabPagesLeft;
    int textAreaHeight, textAreaWidth;
    int secondTextAreaWidth, secondTextAreaHeight;
    int aboutLeft, aboutTop;

    bool operator==(const LayoutGeometry&) const = default;
};

const LayoutGeometry& geometryOf(Layout layout);

// "Fit window": the largest layout's arrangement computed from the size of the window's client area,
// so that the text area takes the room the column of tools leaves. The largest layout is this rule for
// a client area of 1017 x 697. Below the smallest size the places stop shrinking and stay those of the
// smallest size.
inline constexpr char kFitWindowItem[] = "FitWindow1";
inline constexpr int kFitSmallestWidth = 432;
inline constexpr int kFitSmallestHeight = 417;
// set.ini keeps the largest layout's name while the window is fitted, so that the file stays one of the
// three layouts for whatever else reads it.
inline constexpr Layout kFitStoredAs = Layout::Large;

LayoutGeometry fittedGeometry(int clientWidth, int clientHeight);

// Whether the user chose "Fit window": kept per user, beside the working folder's set.ini.
bool fitWindowChosen();
void rememberFitWindow(bool chosen);

} // namespace pagewick
