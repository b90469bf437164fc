#pragma once

#include "toolbar/colour_set.h"
#include "ui/kit/page.h"
#include "ui/kit/swatch.h"

#include <string>
#include <vector>

namespace pagewick {

// The colour panel and the page-start panels over the tag toolbar: the page's colour set, the BODY
// and FONT colour tags, the page heads and the background picture.
class PageBodyPanels : public Page {
public:
    explicit PageBodyPanels(const PageContext& page);

private:
    std::string hexOf(PageColour colour) const { return swatches_[static_cast<std::size_t>(colour)].hex(); }

    std::vector<Swatch> swatches_; // in the order of the colour set
};

} // namespace pagewick
