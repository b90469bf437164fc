#pragma once

#include "text/pieces.h"

#include <string>

namespace pagewick {

// The checked one of "Rows" RadioButton14 and "Cols" RadioButton15.
enum class FrameSplit { Rows, Cols };

// The checked one of "Scrolling = Yes" RadioButton16, "Scrolling = No" RadioButton17 and
// "Scrolling = Auto" RadioButton18.
enum class FrameScrolling { Yes, No, Auto };

// The upper half of the "Frames / Sound" tab: the settings of the two-frame page.
struct FrameFields {
    std::string firstSource;  // Edit35
    std::string secondSource; // Edit107
    FrameSplit split{};       // RadioButton14 / RadioButton15
    std::string firstShare;   // Edit23, the first frame's share in percent
    FrameScrolling scrolling{};
    bool noResize = false;  // "NORESIZE" CheckBox6
    bool namedMain = false; // "Name = main" CheckBox7
};

// The second frame tag of the two-frame page (the hidden Button47): the second frame's source, its
// name, "NORESIZE" and scrolling, each setting with the blanks that separate it from its neighbours.
Pieces secondFrameTag(const FrameFields& fields);

// The lower half: "Set" Button66 writes the background-sound element.
struct SoundFields {
    std::string file;       // Edit60
    bool hidden = false;    // "Hidden": "True" RadioButton42 (true) / "False" RadioButton43 (false)
    bool autostart = false; // "Autostart": "True" RadioButton44 (true) / "False" RadioButton45 (false)
};

Pieces soundElement(const SoundFields& fields);

} // namespace pagewick
