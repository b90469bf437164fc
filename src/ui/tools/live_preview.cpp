#include "ui/tools/live_preview.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/tools/live_preview_window.h"

#include <QAction>

namespace pagewick {

LivePreview::LivePreview(const PageContext& page) {
    auto& item = page.get<QAction>("Livepreview1");
    item.setShortcut(QKeySequence(Qt::Key_F9));
    page.onClick("Livepreview1", [this, &page] {
        if (!window_) {
            window_ = new LivePreviewWindow(page); // the main window owns it
            // The window hears of every change from now on.
            QObject::connect(page.text.memo().document(), &QTextDocument::contentsChange, window_,
                             [window = window_.data()] { window->textTyped(); });
            page.text.onInserted([window = window_] {
                if (window)
                    window->documentChanged();
            });
            page.files.onDocumentChanged([window = window_] {
                if (window)
                    window->documentChanged();
            });
        }
        window_->open();
    });
}

} // namespace pagewick
