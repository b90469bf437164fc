#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "JSCRIPT" tab: script tags, an empty function and one-line statements of nine kinds.
class JavaScriptPage : public Page {
public:
    explicit JavaScriptPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

} // namespace pagewick
