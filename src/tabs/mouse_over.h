#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The checked one of "Self" RadioButton61, "Parent" RadioButton62, "Top" RadioButton63 and
// "Blank" RadioButton64: the window in which the link opens.
enum class LinkTarget { Self, Parent, Top, Blank };

// The fields of the "OnMouseOver" tab. The effect number ties the three pieces of one effect together:
// the picture objects "toc" N "off" and "toc" N "on" and the picture element named "toc" N.
struct MouseOverFields {
    std::string height;           // "Height" Edit44
    std::string width;            // "Width" Edit47
    std::string number;           // "Picture Nr:" Edit50
    std::string normalPicture;    // "Normal picture" Edit42
    std::string mouseOverPicture; // "On click picture" Edit41
    std::string linkPage;         // Edit43, the page the link opens
    LinkTarget target{};
};

// "Pic1" Button56: preloads the normal picture, height first.
Pieces normalPicturePreload(const MouseOverFields& fields);

// "Pic2" Button55: preloads the picture shown under the mouse pointer, height first.
Pieces mouseOverPicturePreload(const MouseOverFields& fields);

// "Link" Button57: the link with its picture, calling img_act and img_inact of the framework page.
Pieces mouseOverLink(const MouseOverFields& fields);

} // namespace pagewick
