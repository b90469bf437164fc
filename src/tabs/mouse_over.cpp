/*
 * Builds the pieces of one mouse-over effect: two picture preloads and the link with its picture,
 * all tied together by the effect number.
 */
#include "tabs/mouse_over.h"

namespace pagewick {

namespace {

// The preload of one picture object: "toc" N followed by "off" or "on".
Pieces picturePreload(const MouseOverFields& fields, const std::string& state, const std::string& picture) {
    // Two statements naming the same object, for example number 3 and state "off" give toc3off in
    // both; each starts with four spaces, and the object is made with the height before the width.
    return {"    toc",
            fields.number, //
            state + " = new Image(",
            fields.height, //
            ",",
            fields.width, //
            ");",
            "    toc",
            fields.number, //
            state + ".src = \"",
            picture, //
            "\";"};
}

const char* targetWord(LinkTarget target) {
    switch (target) {
    case LinkTarget::Self:
        return "_self";
    case LinkTarget::Parent:
        return "_parent";
    case LinkTarget::Top:
        return "_top";
    case LinkTarget::Blank:
        return "_blank";
    }
    // Reached only for a value outside the enum; TARGET is then left empty.
    return "";
}

} // namespace

Pieces normalPicturePreload(const MouseOverFields& fields) {
    return picturePreload(fields, "off", fields.normalPicture);
}

Pieces mouseOverPicturePreload(const MouseOverFields& fields) {
    return picturePreload(fields, "on", fields.mouseOverPicture);
}

Pieces mouseOverLink(const MouseOverFields& fields) {
    // The picture starts as the normal picture and is named "toc" N, the same name that both the
    // img_act and the img_inact call receive.
    return {"<A HREF=\"",
            fields.linkPage, //
            "\" onMouseover=\"img_act('toc",
            fields.number, //
            "')\" onMouseout=\"img_inact('toc",
            fields.number, //
            "')\" TARGET=",
            targetWord(fields.target),
            "><IMG SRC=\"",
            fields.normalPicture, //
            "\" NAME=\"toc",
            fields.number, //
            "\" BORDER=0 ",
            "HEIGHT=",
            fields.height, //
            " WIDTH=",
            fields.width, //
            "><BR></A>"};
}

} // namespace pagewick
