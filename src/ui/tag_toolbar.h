#pragma once

#include "toolbar/tag_pairs.h"
#include "ui/command.h"

namespace pagewick {

class MainText;

// The tag toolbar above the tab pages, with its heading and horizontal-line panels.
class TagToolbar {
public:
    TagToolbar(ControlRegistry& controls, const Commands& commands, MainText& text);

private:
    void pairButtonClick(PairTag tag);
    void Button8Click();  // "<H1>": the heading panel
    void Button25Click(); // "Hz Line": the horizontal-line panel
    void BitBtn10Click(); // the heading panel's "OK"
    void BitBtn11Click(); // the horizontal-line panel's "OK"

    ControlRegistry& controls_;
    MainText& text_;
};

} // namespace pagewick
