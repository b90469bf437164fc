#include "ui/tools/text_zoom.h"

#include "document/main_text.h"
#include "document/text_area.h"

#include <QAction>

namespace pagewick {

namespace {

constexpr int kLargestZoom = 72; // points beyond the font's own size

} // namespace

TextZoom::TextZoom(const PageContext& page) {
    TextArea& text = page.text.memo();
    auto& zoomIn = page.get<QAction>("ZoomIn1");
    zoomIn.setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    page.get<QAction>("ZoomOut1").setShortcuts({QKeySequence(QKeySequence::ZoomOut)});
    page.get<QAction>("ZoomReset1").setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    page.onClick("ZoomIn1", [&text] { text.setZoom(std::min(text.zoom() + 1, kLargestZoom)); });
    page.onClick("ZoomOut1", [&text] {
        // No smaller than 1 point: a step that would go below it is not taken.
        if (text.shownFont().pointSizeF() > 1 || text.shownFont().pixelSize() > 1)
            text.setZoom(text.zoom() - 1);
    });
    page.onClick("ZoomReset1", [&text] { text.setZoom(0); });
}

} // namespace pagewick
