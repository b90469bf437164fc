/*
 * Holds the figures each window layout should produce and turns them into the text a script's
 * layout queries print. kLayouts fixes the three set sizes, fittedLayout derives the Fit window
 * case from the client area, and layoutLines renders any LayoutCase as the lines kLayoutShows
 * prints, in the order of its show commands.
 */
#include "layout_cases.h"

#include <algorithm>

namespace pagewick::e2e {

const std::vector<LayoutCase> kLayouts = {
    {"640 x 480", "RadioButton67", "N640x480pixels1", 432, 425, 385, 185, 48},
    {"800 x 600", "RadioButton68", "N800x600pixels1", 584, 569, 505, 305, 100},
    {"1024 x 768", "RadioButton69", "N1024x768pixels1", 808, 785, 665, 481, 140},
};

LayoutCase fittedLayout(int roomWidth, int roomHeight) {
    // Below 432 x 417 the places stay those of that size.
    const int width = std::max(roomWidth, 432), height = std::max(roomHeight, 417);
    // For a 600 x 400 room, width 600 and height 417 give regionLeft 391, width 368, text area 385
    // high, second area 201 high; the About corner stays 140.
    return {"Fit window", "RadioButton84", "FitWindow1", width - 209,
            width - 232,  height - 32,     height - 216, 140};
}

const char kLayoutShows[] = R"(show checked N640x480pixels1
show checked N800x600pixels1
show checked N1024x768pixels1
show checked FitWindow1
show bounds Memo1
show bounds Memo2
show bounds Panel1
show bounds Panel4
show bounds PageControl1
show bounds Panel6
)";

std::string layoutLines(const LayoutCase& layout) {
    std::string lines;
    // A fixed layout's item is true only when its name matches; a fitted layout matches none, so
    // all three print false and FitWindow1 prints true.
    for (const auto& other : kLayouts)
        lines += "checked " + other.menuItem + " = " + (other.name == layout.name ? "true" : "false") + "\n";
    lines +=
        std::string("checked FitWindow1 = ") + (layout.menuItem == "FitWindow1" ? "true" : "false") + "\n";
    const auto n = [](int value) { return std::to_string(value); };
    lines += "bounds Memo1 = 8 24 " + n(layout.width) + " " + n(layout.textAreaHeight) + "\n";
    lines += "bounds Memo2 = 8 216 " + n(layout.width) + " " + n(layout.secondAreaHeight) + "\n";
    lines += "bounds Panel1 = " + n(layout.regionLeft) + " 0 201 129\n";
    lines += "bounds Panel4 = 8 0 " + n(layout.width) + " 25\n";
    lines += "bounds PageControl1 = " + n(layout.regionLeft) + " 128 201 281\n";
    lines += "bounds Panel6 = " + n(layout.aboutCorner) + " " + n(layout.aboutCorner) + " 337 337\n";
    return lines;
}

} // namespace pagewick::e2e
