#pragma once

#include "settings/settings_store.h"
#include "ui/command.h"

namespace pagewick {

// Help, About, the tutorials and the tutorial prompt shown after the first-run setup.
class HelpCommands {
public:
    HelpCommands(ControlRegistry& controls, const Commands& commands, const SettingsStore& store);

private:
    void About2Click();

    ControlRegistry& controls_;
    const SettingsStore& store_;
};

} // namespace pagewick
