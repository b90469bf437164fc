#pragma once

#include "ui/kit/page.h"
#include "ui/kit/swatch.h"

namespace pagewick {

// The "Slide text" tab: a marquee that slides its text in once, in the colour of its "Font" panel.
class SlidingTextPage : public Page {
public:
    explicit SlidingTextPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();

private:
    Swatch font_; // "Font" Panel39 over Edit68
};

} // namespace pagewick
