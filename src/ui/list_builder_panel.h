#pragma once

#include "toolbar/list_builder.h"
#include "ui/command.h"

namespace pagewick {

class MainText;

// The list builder panel, opened by "Lists" on the HTML tab. Its state is the hidden marker field.
class ListBuilderPanel {
public:
    ListBuilderPanel(ControlRegistry& controls, const Commands& commands, MainText& text);

private:
    void Button45Click(); // "Lists": opens the panel
    void kindClick(ListKind kind);
    void itemClick(bool definition); // "LI/DT" and "DD"
    void BitBtn13Click();            // "Done"
    ListChoice choice() const;

    ControlRegistry& controls_;
    MainText& text_;
};

} // namespace pagewick
