#pragma once

#include "ui/kit/controls.h"

#include <span>

namespace pagewick {

// The regions of the main window at design time: toolbar, text areas, tag toolbar, tab pages and
// the pop-up panels, with what they hold themselves.
std::span<const ControlDecl> windowRegions();

} // namespace pagewick
