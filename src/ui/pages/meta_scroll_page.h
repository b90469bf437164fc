#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "Meta/Scroll/Multicol" tab: the meta element, the multi-column block and the scroll-down page.
class MetaScrollPage : public Page {
public:
    explicit MetaScrollPage(const PageContext& page);
};

} // namespace pagewick
