#pragma once

#include "tabs/frames_sound.h"
#include "ui/kit/page.h"

#include <functional>

namespace pagewick {

// The "Frames / Sound" tab: the settings of the two-frame page, its hidden second-frame-tag operation,
// and the background-sound element.
class FramesSoundPage : public Page {
public:
    explicit FramesSoundPage(const PageContext& page);
    // The table of its controls, which the list of pages declares before the page is built.
    static std::span<const ControlDecl> controls();
};

// Reads the frame settings as the tab shows them at the moment of the call; the controls are resolved
// here, once.
std::function<FrameFields()> frameSettings(const PageContext& page);

} // namespace pagewick
