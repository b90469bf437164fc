#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The hex texts of the five colours a BODY tag carries (fields Edit10, Edit11, Edit12, Edit57, Edit58).
struct BodyColours {
    std::string background;
    std::string text;
    std::string link;
    std::string visitedLink;
    std::string activeLink;
};

// The colour panel's "Colors": a BODY start tag with the five colours.
Pieces bodyColourTag(const BodyColours& colours);

// The colour panel's "Font": a FONT start tag with the font colour's hex text (Edit59), no "#".
Pieces fontColourTag(const std::string& fontHex);

// The four page-start buttons.
enum class PageStart {
    CurrentColours,       // "Add Current Colors" Button70
    ColoursZeroMargins,   // "Add Colors/Set 0 Margins" Button71
    ZeroMarginsNoColours, // "Set 0 Margin/No Colors" Button79
    NoColoursNoMargins,   // "No Colors/No Margins" Button72
};

struct PageStartFields {
    std::string title; // Edit9
    BodyColours colours;
};

// A page head with its BODY start tag, and the text the title field holds afterwards: "Title Text" is
// written as the generated title, and a title field holding the generated title goes back to
// "Title Text".
struct PageHead {
    Pieces pieces;
    std::string title;

    bool operator==(const PageHead&) const = default;
};

PageHead pageStart(PageStart kind, const PageStartFields& fields);

// The background-picture panel's "Done".
struct BackgroundPictureFields {
    std::string title;   // Edit9
    std::string picture; // Edit104
    std::string height;  // Edit105
    std::string width;   // Edit106
    bool fixed = false;  // "fixed (IE)" RadioButton82 selected
};

PageHead backgroundPicture(const BackgroundPictureFields& fields);

} // namespace pagewick
