#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Program" > "Check page" (F7): HTML Tidy's findings on the main text in a window of their own, with
// the options the user keeps between runs ("Show warnings", the HTML version to check against). A
// double-click on a finding puts the main text's caret at its place; the check never changes the text.
class PageCheck : public Page {
public:
    explicit PageCheck(const PageContext& page);
};

} // namespace pagewick
