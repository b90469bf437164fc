#pragma once

#include "ui/kit/page.h"

namespace pagewick {

class TextArea;

// The "Settings" menu's view commands and the browser preview.
class ViewSettings : public Page {
public:
    explicit ViewSettings(const PageContext& page);
};

// "Wordwrap" is the check mark of its menu item; the main text area wraps and scrolls accordingly.
bool wordWrap(const PageContext& page);
void setWordWrap(const PageContext& page, bool on);

// The pixel height of a font of that many points on a 96-dpi screen, as the negative number the
// settings file keeps.
int fontHeight(int pointSize);

// Font sizes in points that the text area can be drawn in; any other size leaves the design size.
constexpr int kDesignFontSize = 8;
constexpr int kLargestFontSize = 1000;
constexpr int drawableFontSize(int pointSize) {
    return pointSize >= 1 && pointSize <= kLargestFontSize ? pointSize : kDesignFontSize;
}

} // namespace pagewick
