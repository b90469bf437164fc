#pragma once

#include "tabs/forms.h"
#include "ui/kit/page.h"

namespace pagewick {

// The "FORMS" tab: a form that mails its contents, submit and reset buttons, input elements of four
// kinds, a multi-line text field and selection lists, with the mail-to and input panels over the tab.
class FormsPage : public Page {
public:
    explicit FormsPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();

private:
    FormsPanels panels_;
};

} // namespace pagewick
