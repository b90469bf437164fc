#pragma once

#include "ui/kit/page.h"

#include <QPointer>
#include <QString>

namespace pagewick {

class LivePreviewPane;

// Where the module holding the preview's window is: set once at start, before the first "Live preview".
void setLivePreviewModule(const QString& file);

// "Program" > "Live preview" (F9): the main text as a browser draws it, in a window of its own that
// follows the text as the user types. The window, and the browser engine with it, is in a module loaded
// the first time it is asked for; until then the preview costs nothing. A module that cannot be loaded is
// an error box, and the editor goes on.
class LivePreview : public Page {
public:
    explicit LivePreview(const PageContext& page);

private:
    QPointer<LivePreviewPane> window_;
};

} // namespace pagewick
