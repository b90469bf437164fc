#pragma once

#include "ui/kit/page.h"

#include <memory>
#include <vector>

namespace pagewick {

// Builds every page and panel of the window, in the order of the list in pages.cpp: a page may use
// the controls of the pages before it, and a later page's pop-up panels lie over an earlier page's.
std::vector<std::unique_ptr<Page>> buildPages(const PageContext& context);

} // namespace pagewick
