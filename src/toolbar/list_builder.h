#pragma once

#include "text/pieces.h"

#include <string>
#include <string_view>

namespace pagewick {

// The list builder keeps one piece of state in its hidden marker field Edit103: kListStart until the
// opening tag is written, kListDone after it. "Lists" sets the marker to kListStart and both text fields
// to kListTextDefault.
inline constexpr std::string_view kListStart = "start";
inline constexpr std::string_view kListDone = "done";
inline constexpr std::string_view kListTextDefault = "Text here";

enum class ListKind {
    Ordered,    // RadioButton27
    Unordered,  // RadioButton28
    Definition, // RadioButton29
};

enum class Numbering {
    RomanNumerals,  // RadioButton30
    RomanCapitals,  // RadioButton31
    CapitalLetters, // RadioButton32
    LowerCase,      // RadioButton33
};

enum class Bullet {
    Square, // RadioButton34
    Disc,   // RadioButton35
    Circle, // RadioButton36
};

// The selected button of each of the three groups.
struct ListChoice {
    ListKind kind = ListKind::Ordered;
    Numbering numbering = Numbering::RomanNumerals;
    Bullet bullet = Bullet::Square;
};

// What choosing a kind shows: the colours of the two style sub-panels Panel31 and Panel32 (white for
// the group that applies, grey otherwise) and whether Edit34 and "DD" Button30 are visible.
struct ListKindLook {
    int orderedPanelColour = 0;
    int unorderedPanelColour = 0;
    bool definitionShown = false;

    bool operator==(const ListKindLook&) const = default;
};

ListKindLook listKindLook(ListKind kind);

// "Start list" Button64: the opening tag after the selected kind and style.
Pieces listOpening(const ListChoice& choice);

// "End list" Button65, run by "Done": the closing tag of the kind selected now.
Pieces listClosing(ListKind kind);

struct ListItemFields {
    ListChoice choice;
    std::string text;   // Edit33 for "LI/DT", Edit34 for "DD"
    std::string marker; // Edit103
};

// The pieces of one item and the marker's new text. The window writes the marker back and empties the
// text field the item came from.
struct ListStep {
    Pieces pieces;
    std::string marker;

    bool operator==(const ListStep&) const = default;
};

// "LI/DT" Button36: the opening tag first while the marker reads "start", then an LI item (a DT item
// for a definition list).
ListStep listItem(const ListItemFields& fields);

// "DD" Button30: the opening tag first while the marker reads "start", then a DD item; a DD item is
// written for a definition list only.
ListStep listDefinition(const ListItemFields& fields);

} // namespace pagewick
