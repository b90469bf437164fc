#pragma once

#include "ui/kit/page.h"

#include <memory>
#include <vector>

namespace pagewick {

// Every page and panel of the window. Those built with the window are built at once, in the order of
// the list in pages.cpp: a page may use the controls of the pages before it, and a later page's pop-up
// panels lie over an earlier page's. A tab page's table is declared at once and its widgets are built
// when the page first shows or one of its controls is first looked up.
class Pages {
public:
    explicit Pages(const PageContext& context);
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

private:
    std::vector<std::unique_ptr<Page>> built_;
};

} // namespace pagewick
