#include "ui/tools/live_preview.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "text/user_error.h"
#include "ui/tools/live_preview_pane.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>

// Qt's own setter of the context that every OpenGL context of the program shares with; exported by QtGui,
// declared by the modules that make that context after the application object.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace pagewick {

namespace {

QOpenGLContext* sharedContext = nullptr;
QtMessageHandler previousHandler = nullptr;

// Qt warns that the attribute below comes late, although what it stands for is only made now: the one
// warning is dropped, everything else goes on to whoever took the messages before.
void dropLateAttributeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

void dropSharedContext() {
    if (QOpenGLContext::globalShareContext() == sharedContext)
        qt_gl_set_global_share_context(nullptr);
    delete sharedContext;
    sharedContext = nullptr;
}

// The browser engine draws with OpenGL contexts that share their resources with one context made for the
// whole program. Qt makes that context at start when asked to before the application object exists, which
// costs every start an OpenGL driver on a real desktop; the editor makes it here instead, when the preview
// is first opened and before the engine's libraries are loaded, which then find it and use it. Without
// OpenGL (offscreen) the context stays unusable and the engine draws in software.
void shareDrawingContexts() {
    if (QOpenGLContext::globalShareContext())
        return;
    previousHandler = qInstallMessageHandler(dropLateAttributeWarning);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previousHandler);
    sharedContext = new QOpenGLContext;
    sharedContext->create();
    qt_gl_set_global_share_context(sharedContext);
    // After the engine's own end, which runs later-registered routines first.
    qAddPostRoutine(dropSharedContext);
}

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
    shareDrawingContexts();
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
