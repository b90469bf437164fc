#pragma once

#include <array>
#include <string>

namespace pagewick {

// The example address the remote window loads at first: the default of Edit96.
inline constexpr char kExampleRemotePage[] = "http://www.example.com/remote.html";

// The placeholder picture address. It is the default of the link picture field Edit98, the marker for
// "no picture chosen" (the remote-window page then links with the message) and the value the field is
// set back to after each remote-window page.
inline constexpr char kPlaceholderPicture[] = "http://www.example.com/pictures/link.gif";

// The "Windows" tab: the remote-window page reads these at "OK" of the warning panel.
struct RemoteWindowFields {
    std::string width;   // "Width" Edit94
    std::string height;  // "Height" Edit95
    std::string address; // Edit96, the page the remote window loads
    std::string message; // Edit97, the link text when no picture is given
    std::string picture; // Edit98, the link picture; kPlaceholderPicture when none is chosen
};

// The items of the "HTA (IE 5+)" tab's combo boxes, in order. The boxes accept typed text too; the page
// uses whatever text the box shows. Each box starts showing its first item.
inline constexpr std::array<const char*, 4> kApplicationBorders{"thick", "dialog window", "none", "thin"};
inline constexpr std::array<const char*, 5> kApplicationBorderStyles{"normal", "complex", "raised", "static",
                                                                     "sunken"};
inline constexpr std::array<const char*, 3> kApplicationWindowStates{"normal", "minimize", "maximize"};

// The "HTA (IE 5+)" tab: the HTML-application page reads these at "OK" of the warning panel. Each
// "Y" / "N" radio pair is one bool, true when "Y" is checked.
struct ApplicationFields {
    std::string id;              // "APPLICATION ID=" Edit99
    std::string name;            // "APPLICATIONNAME=" Edit100
    std::string border;          // "BORDER=" ComboBox14, its shown text
    std::string borderStyle;     // "BORDERSTYLE=" ComboBox15, its shown text
    bool caption = false;        // "CAPTION=" Y RadioButton70 / N RadioButton71
    std::string icon;            // "ICON=" Edit101
    bool maximizeButton = false; // "MAXIMIZEBUTTON=" Y RadioButton73 / N RadioButton72
    bool minimizeButton = false; // "MINIMIZEBUTTON=" Y RadioButton74 / N RadioButton75
    bool showInTaskbar = false;  // "SHOWINTASKBAR=" Y RadioButton76 / N RadioButton77
    bool singleInstance = false; // "SINGLEINSTANCE=" Y RadioButton78 / N RadioButton79
    bool systemMenu = false;     // "SYSMENU=" Y RadioButton80 / N RadioButton81
    std::string version;         // "VERSION=" Edit102
    std::string windowState;     // "WINDOWSTATE=" ComboBox16, its shown text
};

} // namespace pagewick
