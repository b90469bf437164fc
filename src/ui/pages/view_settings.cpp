#include "ui/pages/view_settings.h"

#include "document/file_commands.h"
#include "document/main_text.h"
#include "document/text_area.h"
#include "document/text_file.h"
#include "settings/set_ini_lines.h"
#include "settings/settings_store.h"
#include "text/integer.h"
#include "ui/kit/shared_dialogs.h"

#include <QAction>

namespace pagewick {

int fontHeight(int pointSize) {
    const long long scaled = static_cast<long long>(pointSize) * 96;
    return -static_cast<int>((scaled + (scaled >= 0 ? 36 : -36)) / 72);
}

bool wordWrap(const PageContext& page) {
    return page.get<QAction>("Wordwrap1").isChecked();
}

void setWordWrap(const PageContext& page, bool on) {
    page.get<QAction>("Wordwrap1").setChecked(on);
    TextArea& text = page.text.memo();
    text.setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    text.setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

ViewSettings::ViewSettings(const PageContext& page) {
    TextArea& text = page.text.memo();
    SettingsStore& store = page.store;

    page.onClick("Textarea2", [&page, &text, &store] { // "Text area color"
        const auto colour = chooseColour(page.platform, page.dialogs);
        if (!colour)
            return;
        setColour(text, QPalette::Base, *colour);
        store.setLine(setini::kTextAreaColour, formatInteger(*colour));
    });

    page.onClick("Text2", [&page, &text, &store] { // "Font"
        // The dialog starts with the text area's own font, so that a change starts from what is shown.
        const QFont current = text.font();
        const FontChoice start{current.family(), current.pointSize(),
                               numberFromColour(text.palette().color(QPalette::Text)), current.bold(),
                               current.italic()};
        if (const auto chosen = page.platform.runFontDialog(start)) {
            page.dialogs.font = *chosen; // the shared dialog's last font, where the Divs tab starts it
            QFont font(chosen->name);
            font.setPointSize(chosen->pointSize >= 1 && chosen->pointSize <= kLargestFontSize
                                  ? chosen->pointSize
                                  : drawableFontSize(current.pointSize()));
            font.setBold(chosen->bold);
            font.setItalic(chosen->italic);
            text.setFont(font);
            setColour(text, QPalette::Text, chosen->colour);
        }
        // Confirmed or not, the store takes the font in use.
        const QFont font = text.font();
        const int size = drawableFontSize(font.pointSize());
        store.setLine(setini::kTextAreaFontColour,
                      formatInteger(numberFromColour(text.palette().color(QPalette::Text))));
        store.setLine(setini::kTextAreaFontHeight, formatInteger(fontHeight(size)));
        store.setLine(setini::kTextAreaFontName, font.family().toStdString());
        store.setLine(setini::kTextAreaFontSize, formatInteger(size));
    });

    page.onClick("Wordwrap1", [&page] { setWordWrap(page, !wordWrap(page)); });

    for (const auto& [name, distance] : {std::pair{"Left51", -5}, std::pair{"Right5", 5}}) {
        page.onClick(name, [&page, distance = distance] { // "Move Panels"
            for (const char* region : {"Panel1", "PageControl1"}) {
                auto& panel = page.get<QWidget>(region);
                panel.move(panel.x() + distance, panel.y());
            }
        });
    }

    auto& mode = page.get<QAction>("CutandPasteforme1");
    page.onClick("CutandPasteforme1", [&mode, &store] {
        mode.setChecked(!mode.isChecked());
        store.setLine(setini::kCutAndPasteMode, mode.isChecked() ? "true" : "false");
    });

    // The preview writes the text for the browser, in the document's encoding, and has the desktop show it.
    // Its file is the editor's scratch file: whatever stands at its place is replaced, never followed.
    auto preview = [&page, &text](const QString& path) {
        saveTextFile(path, text.text(), page.files.encoding(), LinkRule::Replace);
        page.showInShell(path);
    };
    page.onClick("Browser1", [preview] { preview(QStringLiteral("Help/test.htm")); });
    page.onClick("BitBtn9", [preview] { preview(QStringLiteral("test.htm")); });
}

} // namespace pagewick
