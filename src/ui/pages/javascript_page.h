#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "JSCRIPT" tab: script tags, an empty function and one-line statements of nine kinds.
class JavaScriptPage : public Page {
public:
    explicit JavaScriptPage(const PageContext& page);
};

} // namespace pagewick
