#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// Help, About, the tutorials and the tutorial prompt shown after the first-run setup.
class HelpCommands : public Page {
public:
    explicit HelpCommands(const PageContext& page);
};

} // namespace pagewick
