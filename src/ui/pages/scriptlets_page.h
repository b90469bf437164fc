#pragma once

#include "tabs/scriptlets.h"
#include "ui/kit/page.h"

#include <functional>

namespace pagewick {

// The "DHTML (IE Scriptlets)" tab: the filtered picture, and the fields of three example pages.
class ScriptletsPage : public Page {
public:
    explicit ScriptletsPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

// Read the fields of the tab's example pages as they are at the moment of the call; the controls are
// resolved here, once.
std::function<PageSwitchFields()> pageSwitchSettings(const PageContext& page);
std::function<MovingPictureFields()> movingPictureSettings(const PageContext& page);
std::function<ClickTextFields()> clickTextSettings(const PageContext& page);

} // namespace pagewick
