#pragma once

#include "text/pieces.h"

#include <array>
#include <string>

namespace pagewick {

// The items of the filter list ComboBox1, in order. Each is the tail of the picture's style attribute
// and closes the picture element.
inline constexpr std::array<const char*, 14> kFilters{
    "wave(strength=4, freq=3, lightstrength=20, add=0, phase=90)\">",
    "alpha(opacity=50)\">",
    "blur(add=1, direction=145)\">",
    "Chroma(color=black)\">",
    "glow(color=red)\">",
    "gray\">",
    "invert\">",
    "light\">",
    "xray\">",
    "dropshadow(color=gray,offX=3,positive=1)\">",
    "fliph\">",
    "flipv\">",
    "mask(color=blue)\">",
    "shadow(color=gray,direction=145)\">",
};

// No entry chosen in the filter list (how it starts).
inline constexpr int kNoFilter = -1;

// "Add Filter" Button41.
struct FilterPictureFields {
    std::string picture;    // Edit4
    int filter = kNoFilter; // index of the chosen item of ComboBox1; text typed into its box is not used
};

// The picture element with its filter. With no filter chosen (or an index outside the list) the filter
// piece is empty and the element stays open.
Pieces filterPicture(const FilterPictureFields& fields);

// "Switch" Button32: the page-switch example page reads the included page.
struct PageSwitchFields {
    std::string includedPage; // Edit16
};

// The checked one of the radio buttons with the hints "Top" RadioButton23 and "Bottom" RadioButton24.
enum class VerticalDirection { Top, Bottom };

// The checked one of the radio buttons with the hints "Left" RadioButton25 and "Right" RadioButton26.
enum class HorizontalDirection { Left, Right };

// "Move" Button40: the moving-picture example page.
struct MovingPictureFields {
    std::string picture; // Edit17
    std::string top;     // Edit18, the starting top offset
    std::string left;    // Edit19, the starting left offset
    VerticalDirection vertical{};
    HorizontalDirection horizontal{};
};

// "Set" Button59: the click-to-change text example page.
struct ClickTextFields {
    std::string colour;     // Edit48, the heading's colour after the click
    std::string heading;    // Edit45
    std::string textBefore; // Edit46, the paragraph before the click
    std::string textAfter;  // Edit49, the paragraph after the click
};

} // namespace pagewick
