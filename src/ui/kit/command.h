#pragma once

#include "platform/platform.h"
#include "ui/kit/controls.h"

#include <functional>

namespace pagewick {

// The one place where a command's failure is reported: every handler is connected through it, and a
// UserError thrown anywhere in the handler ends the command with the error box.
class Commands {
public:
    Commands(const ControlRegistry& controls, Platform& platform)
        : controls_(controls), platform_(platform) {}

    // Runs a command; a UserError becomes the error box with its message and a full stop, and any other
    // exception an error box too.
    void run(const std::function<void()>& command) const;

    // A click on a button, menu item, panel, label or picture. A menu item's check mark is left to
    // the handler: the item does not toggle it by itself.
    void onClick(const QString& name, std::function<void()> handler) const;
    // A double-click on an edit field, or on the selected entry of a list box.
    void onDoubleClick(const QString& name, std::function<void()> handler) const;

    Platform& platform() const { return platform_; }

private:
    const ControlRegistry& controls_;
    Platform& platform_;
};

} // namespace pagewick
