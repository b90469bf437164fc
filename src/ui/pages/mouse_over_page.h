#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The "OnMouseOver" tab: the two picture preloads and the link of a mouse-over effect, the reminder
// of how effects are numbered, and the framework page.
class MouseOverPage : public Page {
public:
    explicit MouseOverPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();

private:
    // "Don't show this message again" was ticked when the reminder was closed; lasts until the end.
    bool reminderSuppressed_ = false;
};

} // namespace pagewick
