#include "ui/tools/live_preview.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "text/user_error.h"
#include "ui/tools/live_preview_pane.h"

#include <QAction>
#include <QFileInfo>
#include <QLibrary>

namespace pagewick {

namespace {

QString& moduleFile() {
    static QString file;
    return file;
}

// Loads the module once and hands on its entry point; the module stays loaded for the program's life.
MakeLivePreviewPane loadModule() {
    static MakeLivePreviewPane make = nullptr;
    if (make)
        return make;
    if (moduleFile().isEmpty())
        throw UserError("The live preview is not part of this program");
    if (!QFileInfo::exists(moduleFile()))
        throw UserError("Cannot load the live preview: its module " + moduleFile().toStdString() +
                        " is missing");
    QLibrary module(moduleFile());
    // Every symbol is resolved now, so that a module that does not fit fails here and not later.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load())
        throw UserError("Cannot load the live preview: " + module.errorString().toStdString());
    make = reinterpret_cast<MakeLivePreviewPane>(module.resolve(kMakeLivePreviewPane));
    if (!make)
        throw UserError("Cannot load the live preview: " + moduleFile().toStdString() +
                        " is not the live preview's module");
    return make;
}

} // namespace

void setLivePreviewModule(const QString& file) {
    moduleFile() = file;
}

LivePreview::LivePreview(const PageContext& page) {
    auto& item = page.get<QAction>("Livepreview1");
    item.setShortcut(QKeySequence(Qt::Key_F9));
    page.onClick("Livepreview1", [this, &page] {
        if (!window_) {
            window_ = loadModule()(page); // the main window owns it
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
