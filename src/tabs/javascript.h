#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// "<SCRIPT>" Button50.
Pieces scriptStart();
// "</SCRIPT>" Button53.
Pieces scriptEnd();

// "function" Button51 with the function name field Edit36: an empty function of that name.
Pieces functionFrame(const std::string& name);

// The selected one of the statement kind radio buttons.
enum class StatementKind {
    Alert,         // RadioButton19 "alert"
    DocumentWrite, // RadioButton20 "Doc.write"
    Confirm,       // RadioButton21 "confirm"
    Prompt,        // RadioButton22 "prompt"
    If,            // RadioButton37 "if"
    ElseIf,        // RadioButton38 "else if"
    Else,          // RadioButton39 "else"
    For,           // RadioButton40 "for"
    While,         // RadioButton41 "while"
};

// "Statement" Button52.
struct StatementFields {
    StatementKind kind = StatementKind::Alert;
    std::string text; // Edit37
};

// The first four kinds quote the text as a string argument; the others put it bare between
// parentheses. The text is written as it is, a double quote in it included.
Pieces statement(const StatementFields& fields);

} // namespace pagewick
