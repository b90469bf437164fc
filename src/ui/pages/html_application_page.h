#pragma once

#include "tabs/remote_windows.h"
#include "ui/kit/page.h"

#include <functional>

namespace pagewick {

// The "HTA (IE 5+)" tab: the attributes of the HTML-application page.
class HtmlApplicationPage : public Page {
public:
    explicit HtmlApplicationPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

// Reads the tab's controls as they are at the moment of the call; the controls are resolved here, once.
std::function<ApplicationFields()> applicationSettings(const PageContext& page);

} // namespace pagewick
