#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The list builder panel, opened by "Lists" on the HTML tab. Its state is the hidden marker field.
class ListBuilderPanel : public Page {
public:
    explicit ListBuilderPanel(const PageContext& page);
};

} // namespace pagewick
