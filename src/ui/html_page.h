#pragma once

#include "ui/command.h"

namespace pagewick {

class FileCommands;
class MainText;

// The "HTML" tab page: pictures, links, tables, alignment and alternative text.
class HtmlPage {
public:
    HtmlPage(ControlRegistry& controls, const Commands& commands, MainText& text, FileCommands& files);

private:
    void Button10Click(); // "Picture"
    void Button27Click(); // "TableRow"
    void Button46Click(); // "Align="

    ControlRegistry& controls_;
    MainText& text_;
};

} // namespace pagewick
