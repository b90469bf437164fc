/*
 * Runs the live preview pane for the script's commands and waits on its page. Each public function
 * finds the pane through preview(), which throws a ScriptError unless the pane exists and is
 * visible. It then starts a request on the pane whose callback fills a local optional. runUntil
 * processes events until that optional is set or the 30 s deadline passes, and turns a timeout
 * into a ScriptError. clickInPreview also lets events run for a fixed 300 ms after a match is
 * confirmed.
 */
#include "drive/preview_commands.h"

#include "app/main_window.h"
#include "drive/script.h"
#include "ui/tools/live_preview_pane.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <functional>
#include <optional>

namespace pagewick::drive {

namespace {

// Upper bound on every runUntil wait; the error text in runUntil says "30 seconds" by hand, so
// changing this means changing that text too.
constexpr auto kLongest = std::chrono::seconds(30);
// What a click in the page starts reaches the window within this time.
constexpr int kAfterClickMs = 300;

LivePreviewPane& preview(const TForm1& window) {
    // The pane is found under the control name "Form3" and must really be a LivePreviewPane; a
    // pane that exists but is hidden counts as not open.
    auto* shown = qobject_cast<LivePreviewPane*>(window.control(QStringLiteral("Form3")));
    if (!shown || !shown->isVisible())
        throw ScriptError("the live preview is not open");
    return *shown;
}

// Runs the window until the condition holds; after 30 s, a script error saying what did not happen.
void runUntil(const std::function<bool()>& done, const char* what) {
    const QDeadlineTimer deadline(kLongest);
    QTimer awake; // so that the deadline is seen while no event comes
    // WaitForMoreEvents sleeps until an event arrives, so without this 20 ms timer a page that
    // never answers would leave the loop asleep and the deadline never checked.
    awake.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            throw ScriptError(std::string(what) + " within 30 seconds");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QVariant evaluate(LivePreviewPane& shown, const QString& script) {
    // Set by the callback; only has_value is tested, so even an invalid QVariant counts as an
    // answer.
    std::optional<QVariant> result;
    shown.evaluate(script, [&result](const QVariant& value) { result = value; });
    runUntil([&result] { return result.has_value(); }, "the live preview's page did not answer");
    return *result;
}

} // namespace

void waitForPreview(const TForm1& window) {
    LivePreviewPane& shown = preview(window);
    runUntil([&shown] { return shown.isCurrent(); }, "the live preview did not show the text");
}

QString previewText(const TForm1& window) {
    return evaluate(preview(window), QStringLiteral("document.body ? document.body.innerText : ''"))
        .toString();
}

QStringList previewMessages(const TForm1& window) {
    return preview(window).messageItems();
}

QString previewScroll(const TForm1& window) {
    const QVariant place = evaluate(preview(window), QStringLiteral("[window.scrollX, window.scrollY]"));
    const QVariantList xy = place.toList();
    if (xy.size() != 2)
        throw ScriptError("the live preview's page did not tell where it stands");
    // A page at 0, 120.5 prints as "0 120.5", since QString::number writes no trailing zeros.
    return QString::number(xy[0].toDouble()) + QLatin1Char(' ') + QString::number(xy[1].toDouble());
}

void clickInPreview(const TForm1& window, const QString& selector, bool ctrl) {
    LivePreviewPane& shown = preview(window);
    std::optional<bool> found;
    shown.clickElement(selector, ctrl, [&found](bool matched) { found = matched; });
    runUntil([&found] { return found.has_value(); }, "the live preview's page did not answer");
    // The callback reports false when the selector matched no element, which is a script mistake
    // and not a timeout.
    if (!*found)
        throw ScriptError("no element of the live preview's page matches " + selector.toStdString());
    QElapsedTimer settling;
    settling.start();
    // A fixed 300 ms of event processing rather than a wait for a condition, so the 30 s deadline
    // is never what ends it.
    runUntil([&settling] { return settling.hasExpired(kAfterClickMs); }, "the click did not settle");
}

} // namespace pagewick::drive
