#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// The warning panel through which the tabs ask for a whole example page: the requesting button puts
// the page kind into the never-visible field Edit93 and shows the panel; "Cancel" hides it again. Its
// "OK", which writes the page from the tabs' fields, is connected once the tabs are built
// (ExamplePageWriter).
class ExampleRequest : public Page {
public:
    explicit ExampleRequest(const PageContext& page);
};

// Connects a tab's button to a request for the page of the kind: the panel and the page kind field are
// resolved here, when the tab is built.
void requestPageOnClick(const PageContext& page, const char* button, const char* kind);

} // namespace pagewick
