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
};

const LayoutGeometry& geometryOf(Layout layout);

} // namespace pagewick
