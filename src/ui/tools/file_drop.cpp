#include "ui/tools/file_drop.h"

#include "document/text_area.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace pagewick {

namespace {

// The first local file the dragged data names, or an empty text.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

FileDrop::FileDrop(const PageContext& page) : page_(page) {
    // The window takes what nothing inside it takes; the text areas would write a file's name where
    // it falls, so they hand files on to be opened.
    page.window.setAcceptDrops(true);
    page.window.installEventFilter(this);
    for (TextArea* area : page.window.findChildren<TextArea*>())
        area->viewport()->installEventFilter(this);
    // And those of the pages built later.
    page.controls.onBuilt([this](QWidget& widget) {
        if (auto* area = qobject_cast<TextArea*>(&widget))
            area->viewport()->installEventFilter(this);
    });
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Opened once the drop is over: the unsaved-text question must not hold the dragging program.
        QMetaObject::invokeMethod(
            this, [this, path] { page_.commands.run([this, &path] { page_.files.openFile(path); }); },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace pagewick
