#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// "Picture" Button10: the picture file field and the fields captioned "Height" and "Width".
struct PictureFields {
    std::string file;   // Edit6
    std::string height; // Edit14
    std::string width;  // Edit15
};

Pieces pictureTag(const PictureFields& fields);

// "Link" Button11.
struct LinkFields {
    std::string address; // Edit7
    std::string text;    // Edit8
};

Pieces linkTag(const LinkFields& fields);

// "TableSp." Button34.
struct TableSpacingFields {
    std::string border;  // Edit1
    std::string spacing; // Edit2
    std::string padding; // Edit3
};

Pieces tableStart(const TableSpacingFields& fields);

// "TableRow" Button27 comes in two calls because a bad header-cell count stops it after "<TR>" is
// already in the text: the window inserts tableRowStart(), then tableRowCells(text of Edit5), which
// throws notAnInteger before returning anything when the count is not a whole number.
Pieces tableRowStart();

// The empty header cells (none for a count of 0 or less) and "</TR>". A count above kMostHeaderCells
// is refused with a UserError before anything is written, rather than exhausting memory.
inline constexpr int kMostHeaderCells = 10000;
Pieces tableRowCells(const std::string& count);

// "</TABLE>" Button33.
Pieces tableEnd();

// The selected one of RadioButton11, RadioButton12, RadioButton13.
enum class Alignment { Left, Center, Right };

// "Align=" Button46: the attribute alone, without a leading blank.
Pieces alignAttribute(Alignment alignment);

// "Alt=" Button44 with the text of Edit21: the attribute alone, without a leading blank.
Pieces altAttribute(const std::string& text);

} // namespace pagewick
