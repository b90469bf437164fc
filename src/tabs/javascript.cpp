/*
 * Writes the script tags, an empty named function and one statement, where frameOf picks the text
 * set around the user's text for each kind.
 */
#include "tabs/javascript.h"

namespace pagewick {

namespace {

struct StatementFrame {
    const char* opening;
    const char* closing;
};

// Alert, Confirm, DocumentWrite and Prompt wrap the text in a quoted call; the other kinds put it
// in bare parentheses.
StatementFrame frameOf(StatementKind kind) {
    switch (kind) {
    case StatementKind::Alert:
        return {"alert(\"", "\")"};
    case StatementKind::Confirm:
        return {"confirm(\"", "\")"};
    case StatementKind::DocumentWrite:
        return {"document.write(\"", "\")"};
    case StatementKind::Prompt:
        return {"prompt(\"", "\")"};
    case StatementKind::If:
        return {"if(", ")"};
    case StatementKind::ElseIf:
        return {"else if(", ")"};
    case StatementKind::Else:
        return {"else(", ")"};
    case StatementKind::For:
        return {"for(", ")"};
    case StatementKind::While:
        return {"while(", ")"};
    }
    // Reached only for a value outside the enum; the text then stands alone.
    return {"", ""};
}

} // namespace

Pieces scriptStart() {
    return {"<SCRIPT>"};
}

Pieces scriptEnd() {
    return {"</SCRIPT>"};
}

Pieces functionFrame(const std::string& name) {
    return {"function ", name, "(){}"};
}

Pieces statement(const StatementFields& fields) {
    // For example, Prompt with the text Name? gives the pieces prompt(", Name? and ").
    const StatementFrame frame = frameOf(fields.kind);
    return {frame.opening, fields.text, frame.closing};
}

} // namespace pagewick
