#pragma once

// The driver's commands on the live preview: waiting for it, reading its page and clicking in it. The
// page runs in the browser engine's own process, so each of them lets the window run until the answer
// comes back.

#include <QString>
#include <QStringList>

namespace pagewick {
class TForm1;
}

namespace pagewick::drive {

// Lets the window run until the preview shows the text as it stands (30 s at most).
void waitForPreview(const TForm1& window);
// The page's document.body.innerText.
QString previewText(const TForm1& window);
// The listed messages of the page, as `LINE TEXT` items.
QStringList previewMessages(const TForm1& window);
// Where the page is scrolled to, as `X Y` in the page's pixels.
QString previewScroll(const TForm1& window);
// A click, or a Ctrl+click, on the first element of the page that the CSS selector matches; then lets
// the window run a moment, so that what the click started (a link, a new window) reaches it.
void clickInPreview(const TForm1& window, const QString& selector, bool ctrl);

} // namespace pagewick::drive
