#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The tag toolbar above the tab pages, with its heading and horizontal-line panels.
class TagToolbar : public Page {
public:
    explicit TagToolbar(const PageContext& page);
};

} // namespace pagewick
