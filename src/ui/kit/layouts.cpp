#include "ui/kit/layouts.h"

namespace pagewick {

namespace {

struct LayoutRow {
    Layout layout;
    std::string_view name;
    LayoutGeometry geometry;
};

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

} // namespace pagewick
