#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "OnMouseOver" tab: the two picture preloads and the link of a mouse-over effect, the reminder
// of how effects are numbered, and the framework page.
class MouseOverPage : public Page {
public:
    explicit MouseOverPage(const PageContext& page);

private:
    // "Don't show this message again" was ticked when the reminder was closed; lasts until the end.
    bool reminderSuppressed_ = false;
};

} // namespace pagewick
