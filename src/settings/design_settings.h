#pragma once

#include "text/lines.h"

namespace pagewick {

// The settings store before any file is read: the design value of every control that a line of
// "set.ini" feeds, and an empty layout line (a first-run start). The delivered "set.ini" holds
// exactly these lines.
LineList designSettingsLines();

} // namespace pagewick
