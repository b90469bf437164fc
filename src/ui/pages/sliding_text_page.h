#pragma once

#include "ui/kit/page.h"
#include "ui/kit/swatch.h"

namespace pagewick {

// The "Slide text" tab: a marquee that slides its text in once, in the colour of its "Font" panel.
class SlidingTextPage : public Page {
public:
    explicit SlidingTextPage(const PageContext& page);

private:
    Swatch font_; // "Font" Panel39 over Edit68
};

} // namespace pagewick
