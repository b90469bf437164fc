#pragma once

#include <span>

namespace pagewick::tutorial {

// The part of the editor window that a page is about; the window marks it on a small sketch.
enum class Spot {
    WholeWindow,   // nothing marked
    TextArea,      // the big blue text area on the left
    TagToolbar,    // the block of tag buttons at the top right
    TabPages,      // the tab pages under the tag toolbar
    BrowserButton, // the globe button "Open in browser" at the right end of the toolbar
    FileMenu,      // the "File" menu and the toolbar's disk button
    HelpButton,    // the toolbar's "?" button
};

// One page of the quick start: a title, a body in the rich-text subset of Qt's text browser
// (pictures come from ":/qst/"), and the spot to mark.
struct Page {
    const char* title;
    const char* body;
    Spot spot;
};

// The pages in reading order: a welcome, five steps and a closing page.
std::span<const Page> pages();

} // namespace pagewick::tutorial
