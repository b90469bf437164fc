/*
 * Runs the platform's colour and font dialogs, starting each from the choice kept in
 * SharedDialogs; a confirmed choice is written back there, so every command's next run starts from
 * it.
 */
#include "ui/kit/shared_dialogs.h"

namespace pagewick {

std::optional<int> chooseColour(Platform& platform, SharedDialogs& dialogs) {
    const auto chosen = platform.runColourDialog(dialogs.colour);
    if (chosen)
        dialogs.colour = *chosen;
    return chosen;
}

std::optional<FontChoice> chooseFont(Platform& platform, SharedDialogs& dialogs) {
    const auto chosen = platform.runFontDialog(dialogs.font);
    if (chosen)
        dialogs.font = *chosen;
    return chosen;
}

} // namespace pagewick
