#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Go to Line…" (Ctrl+G): a small dialog that takes a line number of the main text and puts the caret
// at the start of that line, in view. It writes nothing and leaves word wrap as it is; a number that
// names no line is answered in the dialog, which stays open.
class GoToLine : public Page {
public:
    explicit GoToLine(const PageContext& page);
};

} // namespace pagewick
