#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "HTML" tab: pictures, links, tables, alignment and alternative texts.
class HtmlPage : public Page {
public:
    explicit HtmlPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

} // namespace pagewick
