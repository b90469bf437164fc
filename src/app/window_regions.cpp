/*
 * A compile-time table declares the main window's controls by kind, name, parent name, position,
 * size, caption, hint, picture and colours, and windowRegions hands it out unchanged. An empty
 * parent places a control directly in the window. Any other parent is a name declared earlier in
 * the table, so reading the table from top to bottom meets every parent before its children. A
 * field an entry leaves out takes ControlDecl's default. The tab sheets and the three trailing
 * hidden memos give no geometry at all.
 */
#include "app/window_regions.h"

namespace pagewick {

namespace {

using K = ControlKind;
using namespace colours;

// Every toolbar button is a picture button inside Panel4, at the top edge and 25 pixels high, so
// each table entry gives only its name, left edge, width, hint and picture. The buttons start 32
// pixels apart but most are 33 wide, so each overlaps the next by one pixel. BitBtn14, at 320 and
// 35 wide, reaches 355, three pixels into BitBtn18. BitBtn9, at 384 and 41 wide, ends at 425,
// which is Panel4's width. The hidden Button31, at 392, also ends there.
constexpr ControlDecl toolButton(const char* name, int left, int width, const char* hint, const char* glyph) {
    return {.kind = K::PictureButton,
            .name = name,
            .parent = "Panel4",
            .left = left,
            .top = 0,
            .width = width,
            .height = 25,
            .hint = hint,
            .glyph = glyph};
}

// clang-format off
constexpr ControlDecl kRegions[] = {
    // The toolbar: picture buttons with their hints.
    {.kind = K::Panel, .name = "Panel4", .parent = "", .left = 8, .top = 0, .width = 425, .height = 25},
    toolButton("BitBtn6", 0, 33, "New", ":/artwork/new.png"),
    toolButton("BitBtn1", 32, 33, "Open", ":/artwork/open.png"),
    toolButton("BitBtn2", 64, 33, "Save", ":/artwork/save.png"),
    toolButton("BitBtn3", 96, 33, "Cut", ":/artwork/cut.png"),
    toolButton("BitBtn4", 128, 33, "Copy", ":/artwork/copy.png"),
    toolButton("BitBtn5", 160, 33, "Paste", ":/artwork/paste.png"),
    toolButton("BitBtn16", 192, 33, "Printer Setup", ":/artwork/printer_setup.png"),
    toolButton("BitBtn17", 224, 33, "Print", ":/artwork/print.png"),
    toolButton("BitBtn7", 256, 33, "Second text area", ":/artwork/second_text_area.png"),
    toolButton("BitBtn8", 288, 33, "Open text area 2", ":/artwork/open_text_area_2.png"),
    toolButton("BitBtn14", 320, 35, "Find Line Nr", ":/artwork/find_line.png"),
    toolButton("BitBtn18", 352, 33, "Help", ":/artwork/help.png"),
    toolButton("BitBtn9", 384, 41, "Open in browser", ":/artwork/open_in_browser.png"),
    // Its caption is the show/hide state of the second text area.
    {.kind = K::Button, .name = "Button31", .parent = "Panel4", .left = 392, .top = 0, .width = 33,
     .height = 25, .caption = "Show", .visible = false},

    // The text areas.
    {.kind = K::Memo, .name = "Memo1", .parent = "", .left = 8, .top = 24, .width = 425, .height = 385,
     .visible = false, .colour = kBlue, .textColour = kWhite, .accessibleName = "Main text area"},
    {.kind = K::Memo, .name = "Memo2", .parent = "", .left = 8, .top = 216, .width = 425, .height = 185,
     .visible = false, .accessibleName = "Second text area"},

    // The tag toolbar and the tab pages; their controls are declared with their pages.
    {.kind = K::Panel, .name = "Panel1", .parent = "", .left = 432, .top = 0, .width = 201, .height = 129},
    {.kind = K::PageControl, .name = "PageControl1", .parent = "", .left = 432, .top = 128, .width = 201,
     .height = 281},
    {.kind = K::TabSheet, .name = "TabSheet1", .parent = "PageControl1", .caption = "HTML"},
    {.kind = K::TabSheet, .name = "TabSheet2", .parent = "PageControl1", .caption = "FORMS"},
    {.kind = K::TabSheet, .name = "TabSheet5", .parent = "PageControl1", .caption = "Frames / Sound"},
    {.kind = K::TabSheet, .name = "TabSheet4", .parent = "PageControl1", .caption = "JSCRIPT"},
    {.kind = K::TabSheet, .name = "TabSheet3", .parent = "PageControl1", .caption = "DHTML (IE Scriptlets)"},
    {.kind = K::TabSheet, .name = "TabSheet6", .parent = "PageControl1", .caption = "OnMouseOver"},
    {.kind = K::TabSheet, .name = "TabSheet7", .parent = "PageControl1", .caption = "Slide text"},
    {.kind = K::TabSheet, .name = "TabSheet8", .parent = "PageControl1", .caption = "Divs (IE 4+)"},
    {.kind = K::TabSheet, .name = "TabSheet9", .parent = "PageControl1", .caption = "Meta/Scroll/Multicol"},
    {.kind = K::TabSheet, .name = "TabSheet10", .parent = "PageControl1", .caption = "Windows"},
    {.kind = K::TabSheet, .name = "TabSheet11", .parent = "PageControl1", .caption = "HTA (IE 5+)"},
    {.kind = K::TabSheet, .name = "TabSheet12", .parent = "PageControl1", .caption = "Copy and Paste"},

    // The About panel greets the user at a normal start; a click hides it.
    {.kind = K::Panel, .name = "Panel6", .parent = "", .left = 48, .top = 48, .width = 337, .height = 337,
     .visible = false, .colour = kBlack},
    {.kind = K::Image, .name = "Image1", .parent = "Panel6", .left = 7, .top = 7, .width = 321, .height = 201,
     .glyph = ":/artwork/about.png"},

    // The first-run setup.
    {.kind = K::Panel, .name = "Panel43", .parent = "", .left = 8, .top = 0, .width = 65, .height = 409,
     .colour = kYellow},
    {.kind = K::Label, .name = "Label1", .parent = "Panel43", .left = 8, .top = 8, .width = 545, .height = 33,
     .caption = "Welcome to Pagewick. Choose the screen resolution the window should be laid out for, then press " "Accept.\nYou can change it later in Program > Settings."},
    {.kind = K::GroupBox, .name = "GroupBox1", .parent = "Panel43", .left = 8, .top = 48, .width = 129,
     .height = 129, .caption = "Screen Resolution"},
    {.kind = K::RadioButton, .name = "RadioButton67", .parent = "GroupBox1", .left = 8, .top = 24,
     .width = 113, .height = 17, .caption = "640 x 480", .checked = true},
    {.kind = K::RadioButton, .name = "RadioButton68", .parent = "GroupBox1", .left = 8, .top = 48,
     .width = 113, .height = 17, .caption = "800 x 600"},
    {.kind = K::RadioButton, .name = "RadioButton69", .parent = "GroupBox1", .left = 8, .top = 72,
     .width = 113, .height = 17, .caption = "1024 x 768"},
    {.kind = K::RadioButton, .name = "RadioButton84", .parent = "GroupBox1", .left = 8, .top = 96,
     .width = 113, .height = 17, .caption = "Fit window"},
    {.kind = K::PictureButton, .name = "BitBtn22", .parent = "Panel43", .left = 448, .top = 368, .width = 75,
     .height = 25, .caption = "Accept"},
    // Hidden holders: the settings store, its layout copy and the carried-through init file.
    {.kind = K::Memo, .name = "Memo6", .parent = "Panel43", .visible = false},
    {.kind = K::Memo, .name = "Memo10", .parent = "", .visible = false},
    {.kind = K::Memo, .name = "Memo12", .parent = "", .visible = false},
};
// clang-format on

} // namespace

// The span views the static constexpr array directly, so it is valid for the whole run and lists
// the entries in table order. Some regions overlap by design of the numbers. Memo1 runs from 24 to
// 409 and Memo2 from 216 to 401, so the second text area covers the lower part of the first.
// Panel1 ends at 129 while PageControl1 starts at 128. Panel43 is 409 high, the same bottom edge
// as Memo1.
std::span<const ControlDecl> windowRegions() {
    return kRegions;
}

} // namespace pagewick
