#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "OK" of the warning panel: writes the page of the requested kind from the fields of the tab that asked
// for it, as they are at that moment, in place of the whole text. Built after the requesting tabs, whose
// fields it reads.
class ExamplePageWriter : public Page {
public:
    explicit ExamplePageWriter(const PageContext& page);
};

} // namespace pagewick
