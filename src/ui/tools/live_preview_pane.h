#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QVariant;

namespace pagewick {

struct PageContext;

// The live preview's window as the editor, the driver and the benchmark see it. The window itself, and the
// browser engine with it, lives in a module of its own that the editor loads the first time the preview is
// asked for, so that a start without the preview loads none of the engine's libraries.
class LivePreviewPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows the window, or brings it forward, and shows the text as it stands.
    virtual void open() = 0;

    // The text or the document changed: the page is refreshed after the typing pauses, or at once for a
    // command's insertion, New, Open and Save. A page too long to refresh by itself waits for F5.
    virtual void textTyped() = 0;
    virtual void documentChanged() = 0;
    // Shows the text as it stands now, whatever its length (F5).
    virtual void refreshNow() = 0;

    // Whether the page shows the text as it stands: nothing is waiting to be shown, built or loaded.
    virtual bool isCurrent() const = 0;

    // The page's messages as `LINE TEXT`, LINE in the main text's lines (0 for a message of another file).
    virtual QStringList messageItems() const = 0;
    // Runs a script in a world of its own beside the page's scripts, and hands its result on.
    virtual void evaluate(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // A click on the first element the CSS selector matches, with Ctrl held or not, as the user's; hands
    // on whether an element matched.
    virtual void clickElement(const QString& selector, bool ctrl, std::function<void(bool)> done) = 0;
};

// The module's one entry point, looked up by this name: makes the window, a child of the main window,
// registered as `Form3`.
using MakeLivePreviewPane = LivePreviewPane* (*)(const PageContext& page);
inline constexpr char kMakeLivePreviewPane[] = "pagewick_make_live_preview";

} // namespace pagewick
