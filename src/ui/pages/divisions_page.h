#pragma once

#include "blocks/division_colours.h"
#include "ui/kit/page.h"
#include "ui/kit/swatch.h"

#include <string>

namespace pagewick {

// The "Divs (IE 4+)" tab: style blocks for positioned divisions and heading classes. Its two colours
// go to set.ini on every swatch click and come back from it whenever the tab page is selected.
class DivisionsPage : public Page {
public:
    explicit DivisionsPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();

private:
    DivisionColours colours() const;
    void show(const DivisionColours& colours);
    // A swatch click: the colour dialog, then that swatch's lines written to set.ini, confirmed or not.
    void chooseAndStore(DivisionSwatch swatch);
    // The colours as set.ini holds them; an unreadable file leaves them as they are.
    void restoreColours();

    const PageContext& page_;
    Swatch background_; // "BG" Panel25 over Edit53
    Swatch font_;       // "Font" Panel24 over Edit52
    std::string rememberedFont_;
};

} // namespace pagewick
