#pragma once

// The window layouts as a script sees them: what to show and what each layout prints.

#include <string>
#include <vector>

namespace pagewick::e2e {

struct LayoutCase {
    std::string name;
    std::string radioButton; // its button in the first-run setup
    std::string menuItem;    // its item in the settings menu
    int regionLeft;          // tag toolbar and tab pages
    int width;               // toolbar, text areas
    int textAreaHeight;
    int secondAreaHeight;
    int aboutCorner; // the About panel's left and top
};

// The three layouts of fixed places.
extern const std::vector<LayoutCase> kLayouts;

// "Fit window" in a client area of that many pixels: the largest layout's places computed from the room.
LayoutCase fittedLayout(int roomWidth, int roomHeight);

// Shows the layout menu's check marks and the bounds of every region a layout places.
extern const char kLayoutShows[];

// What kLayoutShows prints in the layout.
std::string layoutLines(const LayoutCase& layout);

} // namespace pagewick::e2e
