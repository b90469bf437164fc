#include "app/application.h"

#include "text/file_io.h"
#include "ui/kit/window_style.h"
#include <QApplication>
#include <QFont>

// The pictures are compiled into the window's library; a static library must register them by hand.
static void registerArtwork() {
    Q_INIT_RESOURCE(artwork);
}

namespace pagewick {

void prepareApplication(QApplication& application) {
    registerArtwork();
    // The title of the application, not of its window: it captions the error boxes.
    application.setApplicationName(QStringLiteral("Pagewick"));
    application.setWindowIcon(windowIcon());
    dressMainWindows(application);
    // The design's fonts are drawn with the nearest fonts this desktop has.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(
        QStringLiteral("MS Serif"),
        {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Serif")});
    removeLeftoverTemporaryFiles();
}

} // namespace pagewick
