#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The status line under the window's client area: where the caret of the main text stands
// ("Ln 12, Col 5", both counted from 1, the column in characters of the text line), how many
// characters are selected while there is a selection ("5 selected"), the document's encoding and its
// line ends. It follows the caret at once after a pause, and ten times a second while keys come fast.
// "Status line" in the Settings menu shows or hides it; the choice is kept per user.
class StatusLine : public Page {
public:
    explicit StatusLine(const PageContext& page);
};

// What the status line calls an encoding.
QString encodingName(Encoding encoding);

} // namespace pagewick
