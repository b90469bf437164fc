#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "HTML" tab: pictures, links, tables, alignment and alternative texts.
class HtmlPage : public Page {
public:
    explicit HtmlPage(const PageContext& page);
};

} // namespace pagewick
