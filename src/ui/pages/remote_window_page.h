#pragma once

#include "tabs/remote_windows.h"
#include "ui/kit/page.h"

#include <functional>

namespace pagewick {

// The "Windows" tab: the settings of the remote-window page.
class RemoteWindowPage : public Page {
public:
    explicit RemoteWindowPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

// Reads the tab's fields as they are at the moment of the call; the controls are resolved here, once.
std::function<RemoteWindowFields()> remoteWindowSettings(const PageContext& page);

} // namespace pagewick
