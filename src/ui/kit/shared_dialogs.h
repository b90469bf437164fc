#pragma once

#include "platform/platform.h"

#include <QPrinter>

#include <memory>
#include <optional>

namespace pagewick {

// The dialogs the window owns once and every command shares, with what they remember between runs.
struct SharedDialogs {
    FileDialogState open;
    FileDialogState save;
    int colour = 0;                    // the colour last chosen in the colour dialog, by any command
    std::unique_ptr<QPrinter> printer; // made at the first printer command
    // The font last chosen in the font dialog, by any command; at first the window's own.
    FontChoice font{QStringLiteral("MS Sans Serif"), 8, 0};

    QPrinter& sharedPrinter() {
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    }
};

// Runs the colour dialog from the colour chosen last in it; the confirmed colour is remembered.
std::optional<int> chooseColour(Platform& platform, SharedDialogs& dialogs);

// Runs the font dialog from the font chosen last in it; the confirmed font is remembered.
std::optional<FontChoice> chooseFont(Platform& platform, SharedDialogs& dialogs);

} // namespace pagewick
