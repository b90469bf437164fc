#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Line numbers": a gutter inside the main text area, left of the text, that shows the number of each
// text line beside its first screen line, in the area's font and colours. The area's outer bounds stay
// as they are. Off unless the user switched it on; the choice is kept per user.
class LineNumbers : public Page {
public:
    explicit LineNumbers(const PageContext& page);
};

} // namespace pagewick
