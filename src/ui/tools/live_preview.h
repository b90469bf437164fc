#pragma once

#include "ui/kit/page.h"

#include <QPointer>

namespace pagewick {

class LivePreviewWindow;

// "Program" > "Live preview" (F9): the main text as a browser draws it, in a window of its own that
// follows the text as the user types. The window, and the browser engine with it, is made the first time
// it is asked for; until then the preview costs nothing.
class LivePreview : public Page {
public:
    explicit LivePreview(const PageContext& page);

private:
    QPointer<LivePreviewWindow> window_;
};

} // namespace pagewick
