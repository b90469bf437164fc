/*
 * Attaches an HTML highlighter to the main text area and ties it to the HighlightHTML1 check mark,
 * which is stored per user under kHighlightKey and is on by default.
 */
#include "ui/tools/html_highlighting.h"

#include "document/html_highlighter.h"
#include "document/main_text.h"
#include "ui/kit/user_settings.h"

#include <QAction>

namespace pagewick {

namespace {

constexpr char kHighlightKey[] = "highlightHtml";

} // namespace

HtmlHighlighting::HtmlHighlighting(const PageContext& page) {
    auto* highlighter = new HtmlHighlighter(page.text.memo()); // owned by the text area
    auto& item = page.get<QAction>("HighlightHTML1");
    const bool on = UserSettings().value(QString::fromUtf8(kHighlightKey), true).toBool();
    item.setChecked(on);
    highlighter->setEnabled(on);
    page.onClick("HighlightHTML1", [&item, highlighter] {
        // The handler flips the check mark itself, then the highlighter follows it.
        item.setChecked(!item.isChecked());
        highlighter->setEnabled(item.isChecked());
        UserSettings().setValue(QString::fromUtf8(kHighlightKey), item.isChecked());
    });
}

} // namespace pagewick
