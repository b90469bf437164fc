#include "tabs/frames_sound.h"

namespace pagewick {

namespace {

const char* trueOrFalse(bool value) {
    return value ? "TRUE " : "FALSE ";
}

} // namespace

Pieces secondFrameTag(const FrameFields& fields) {
    Pieces pieces{"<FRAME SRC =", fields.secondSource};
    if (fields.namedMain)
        pieces.push_back(" Name = main ");
    if (fields.noResize)
        pieces.push_back(" NORESIZE ");
    switch (fields.scrolling) {
    case FrameScrolling::Yes:
        pieces.push_back(" SCROLLING = YES");
        break;
    case FrameScrolling::No:
        pieces.push_back(" SCROLLING = NO");
        break;
    case FrameScrolling::Auto:
        pieces.push_back(" SCROLLING = AUTO");
        break;
    }
    pieces.push_back(">");
    return pieces;
}

Pieces soundElement(const SoundFields& fields) {
    // The element names no sound: the tab has no name field, so the quotes of NAME= stay empty.
    return {"<EMBED SRC = \"",
            fields.file, //
            "\" HIDDEN=",      trueOrFalse(fields.hidden), "AUTOSTART=", trueOrFalse(fields.autostart),
            "NAME=\"",         "\" MASTERSOUND>"};
}

} // namespace pagewick
