#include "toolbar/html_tab.h"

#include "text/integer.h"
#include "text/user_error.h"

namespace pagewick {

Pieces pictureTag(const PictureFields& fields) {
    Pieces pieces{"<IMG SRC=\"" + fields.file};
    // WIDTH= takes "Width" and HEIGHT= takes "Height", as for the background picture. The size is written
    // only when "Height" is not "0", whatever "Width" holds; the closing piece keeps its quote after the
    // unquoted HEIGHT value.
    if (fields.height != "0") {
        pieces.push_back("\" WIDTH=");
        pieces.push_back(fields.width + " HEIGHT=");
        pieces.push_back(fields.height);
    }
    pieces.push_back("\">");
    return pieces;
}

Pieces linkTag(const LinkFields& fields) {
    return {"<A HREF=\"" + fields.address, "\">", fields.text + "</A>"};
}

Pieces tableStart(const TableSpacingFields& fields) {
    return {"<TABLE BORDER=\"",
            fields.border, //
            "\" cellspacing =\"",
            fields.spacing, //
            "\" cellpadding =\"",
            fields.padding, //
            "\">"};
}

Pieces tableRowStart() {
    return {"<TR>"};
}

Pieces tableRowCells(const std::string& count) {
    const int cells = parseInteger(count);
    if (cells > kMostHeaderCells)
        throw UserError("'" + count + "' is more header cells than one row can hold (" +
                        std::to_string(kMostHeaderCells) + " at most)");
    Pieces pieces;
    for (int i = 0; i < cells; ++i)
        pieces.push_back("<TH></TH>");
    pieces.push_back("</TR>");
    return pieces;
}

Pieces tableEnd() {
    return {"</TABLE>"};
}

Pieces alignAttribute(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return {"ALIGN=", "\"Left\""};
    case Alignment::Center:
        return {"ALIGN=", "\"Center\""};
    case Alignment::Right:
        return {"ALIGN=", "\"Right\""};
    }
    return {};
}

Pieces altAttribute(const std::string& text) {
    return {"ALT=\"", text, "\""};
}

} // namespace pagewick
