#pragma once

#include <string_view>

namespace pagewick {

// The stored page templates, kept in examples/templates/ and compiled in byte for byte: every line
// ends with CR LF, tabs and trailing blanks included. Each view points at static bytes that live as
// long as the program.
std::string_view scrollDownTemplate();         // templates/S.html
std::string_view mouseOverFrameworkTemplate(); // templates/F.html
std::string_view pageSwitchTemplate();         // templates/SW.html; its line 16 names the switch page

} // namespace pagewick
