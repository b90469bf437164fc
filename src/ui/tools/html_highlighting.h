#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Highlight HTML": the main text area shows HTML in colours that stand out from its background. On
// unless the user switched it off; the choice is kept per user, not in the settings file.
class HtmlHighlighting : public Page {
public:
    explicit HtmlHighlighting(const PageContext& page);
};

} // namespace pagewick
