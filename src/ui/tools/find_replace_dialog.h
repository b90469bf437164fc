#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Find…" and "Replace…": a dialog beside the window that finds text in the main text area, forward
// or backward, with or without matching case and whole words, and replaces one occurrence or all of
// them. Find Next and Find Previous also have the desktop's keys, wherever the focus is.
class FindReplaceDialog : public Page {
public:
    explicit FindReplaceDialog(const PageContext& page);
};

} // namespace pagewick
