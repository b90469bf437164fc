/*
 * Maps each of the three window layouts to its display name and a fixed table of positions and
 * sizes, and computes a fitted arrangement from the client area's size. The user's choice of
 * fitting is kept in the per-user settings under its own key.
 */
#include "ui/kit/layouts.h"

#include "ui/kit/user_settings.h"

#include <algorithm>

namespace pagewick {

namespace {

struct LayoutRow {
    Layout layout;
    std::string_view name;
    LayoutGeometry geometry;
};

constexpr char kFitWindowKey[] = "fitWindow";

// The rows must stay in the enum's order, since rowOf indexes this array by the enum's value.
constexpr LayoutRow kLayouts[] = {
    {Layout::Small, "640 x 480", {"N640x480pixels1", 432, 425, 432, 385, 425, 425, 185, 48, 48}},
    {Layout::Medium, "800 x 600", {"N800x600pixels1", 584, 569, 584, 505, 569, 569, 305, 100, 100}},
    {Layout::Large, "1024 x 768", {"N1024x768pixels1", 808, 785, 808, 665, 785, 785, 481, 140, 140}},
};

const LayoutRow& rowOf(Layout layout) {
    return kLayouts[static_cast<int>(layout)];
}

} // namespace

std::optional<Layout> layoutNamed(std::string_view name) {
    for (const auto& row : kLayouts)
        if (row.name == name)
            return row.layout;
    return std::nullopt;
}

std::string_view layoutName(Layout layout) {
    return rowOf(layout).name;
}

const LayoutGeometry& geometryOf(Layout layout) {
    return rowOf(layout).geometry;
}

// A client area of 1017 x 697 gives a column left of 808, a text width of 785 and heights of 665
// and 481, exactly the Large row; a 300 x 300 area is clamped to 432 x 417, giving 223, 200, 385
// and 201.
LayoutGeometry fittedGeometry(int clientWidth, int clientHeight) {
    // The column of the tag toolbar and the tab pages keeps 8 pixels to the right edge; the text area
    // fills what is left of it, down to 8 pixels above the bottom edge.
    const int width = std::max(clientWidth, kFitSmallestWidth);
    const int height = std::max(clientHeight, kFitSmallestHeight);
    const LayoutGeometry& largest = geometryOf(kFitStoredAs);
    const int columnLeft = width - 209;
    const int textAreaWidth = width - 232;
    const int secondTextAreaTop = 216;
    return {kFitWindowItem,    columnLeft,      textAreaWidth, columnLeft,
            height - 32,       textAreaWidth,   textAreaWidth, height - secondTextAreaTop,
            largest.aboutLeft, largest.aboutTop};
}

bool fitWindowChosen() {
    // A missing key reads as false, so fitting stays off until it is chosen.
    return UserSettings().value(QString::fromUtf8(kFitWindowKey), false).toBool();
}

void rememberFitWindow(bool chosen) {
    UserSettings().setValue(QString::fromUtf8(kFitWindowKey), chosen);
}

} // namespace pagewick
