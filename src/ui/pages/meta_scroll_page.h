#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "Meta/Scroll/Multicol" tab: the meta element, the multi-column block and the scroll-down page.
class MetaScrollPage : public Page {
public:
    explicit MetaScrollPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

} // namespace pagewick
