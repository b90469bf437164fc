#pragma once

#include "ui/kit/page.h"

namespace pagewick {

// "Zoom In" (Ctrl++ or Ctrl+=), "Zoom Out" (Ctrl+-) and "Reset Zoom" (Ctrl+0): the main text is drawn
// larger or smaller by a point at a time for this session. The font the settings keep, and the one the
// Font command starts from and stores, stay as they are.
class TextZoom : public Page {
public:
    explicit TextZoom(const PageContext& page);
};

} // namespace pagewick
