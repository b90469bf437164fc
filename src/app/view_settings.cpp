/*
 * ViewSettings ties named menu and toolbar commands to handlers that change the text area's wrap,
 * colour and font, shift two panels sideways, toggle the cut-and-paste mode and write the text to
 * a file that is then opened. Each change that is remembered is written to the settings store at
 * once, as one line per value. The object keeps references to everything it is given, and each
 * handler captures this, so it must stay in place and alive while its commands can still be
 * clicked.
 */
#include "app/view_settings.h"

#include "document/file_commands.h"
#include "document/text_file.h"
#include "settings/set_ini_lines.h"
#include "text/integer.h"
#include "ui/widgets.h"

#include <QAction>

namespace pagewick {

// Rounds pointSize × 96 / 72 to the nearest whole number, halves away from zero, and negates it.
// The product is taken in long long so that a large point size cannot overflow. For example, 11 pt
// gives 1056 + 36 = 1092, and 1092 / 72 = 15, so the result is -15. A point size of -1 gives -132
// / 72 = -1, so the result is 1.
int fontHeight(int pointSize) {
    const long long scaled = static_cast<long long>(pointSize) * 96;
    return -static_cast<int>((scaled + (scaled >= 0 ? 36 : -36)) / 72);
}

// The handlers are bound to the control names given here. platform_ is bound to the platform that
// commands hands out.
ViewSettings::ViewSettings(ControlRegistry& controls, const Commands& commands, SettingsStore& store,
                           TextArea& text, SharedDialogs& dialogs, const FileCommands& document)
    : controls_(controls), platform_(commands.platform()), store_(store), text_(text), dialogs_(dialogs),
      document_(document) {
    commands.onClick(QStringLiteral("Textarea2"), [this] { Textarea2Click(); });
    commands.onClick(QStringLiteral("Text2"), [this] { Text2Click(); });
    // The new state is the opposite of what the action currently shows, so the action's check mark
    // is the only record of the wrap state.
    commands.onClick(QStringLiteral("Wordwrap1"), [this] { setWordWrap(!wordWrap()); });
    commands.onClick(QStringLiteral("Left51"), [this] { movePanels(-5); });
    commands.onClick(QStringLiteral("Right5"), [this] { movePanels(5); });
    commands.onClick(QStringLiteral("CutandPasteforme1"), [this] { CutandPasteforme1Click(); });
    commands.onClick(QStringLiteral("Browser1"), [this] { preview(QStringLiteral("Help/test.htm")); });
    commands.onClick(QStringLiteral("BitBtn9"), [this] { preview(QStringLiteral("test.htm")); });
}

bool ViewSettings::wordWrap() const {
    return controls_.get<QAction>(QStringLiteral("Wordwrap1"))->isChecked();
}

void ViewSettings::setWordWrap(bool on) {
    controls_.get<QAction>(QStringLiteral("Wordwrap1"))->setChecked(on);
    // Wrapping at the widget's width leaves nothing to scroll sideways, so the horizontal bar is
    // hidden. Without wrapping, the bar is always shown.
    text_.setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    text_.setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void ViewSettings::Textarea2Click() {
    const auto colour = chooseColour(platform_, dialogs_);
    // A cancelled colour dialog leaves both the text area and the store unchanged.
    if (!colour)
        return;
    setColour(text_, QPalette::Base, *colour);
    // The colour is stored as its integer colour number in text form.
    store_.setLine(setini::kTextAreaColour, formatInteger(*colour));
}

void ViewSettings::Text2Click() {
    // The dialog starts with the text area's own font, so that a change starts from what is shown.
    const QFont current = text_.font();
    const FontChoice start{current.family(), current.pointSize(),
                           numberFromColour(text_.palette().color(QPalette::Text)), current.bold(),
                           current.italic()};
    // The font is written to the store below even when the dialog was cancelled.
    if (const auto chosen = platform_.runFontDialog(start)) {
        QFont font(chosen->name);
        // A point size of zero or less keeps the size that QFont gives a font built from the
        // family name alone.
        if (chosen->pointSize > 0)
            font.setPointSize(chosen->pointSize);
        font.setBold(chosen->bold);
        font.setItalic(chosen->italic);
        text_.setFont(font);
        setColour(text_, QPalette::Text, chosen->colour);
    }
    // All four values are read back from the text area, so the store always matches what is shown,
    // whether or not a font was chosen.
    const QFont font = text_.font();
    store_.setLine(setini::kTextAreaFontColour,
                   formatInteger(numberFromColour(text_.palette().color(QPalette::Text))));
    // For example, a 12 pt font is stored with a height of -16.
    store_.setLine(setini::kTextAreaFontHeight, formatInteger(fontHeight(font.pointSize())));
    store_.setLine(setini::kTextAreaFontName, font.family().toStdString());
    store_.setLine(setini::kTextAreaFontSize, formatInteger(font.pointSize()));
}

void ViewSettings::movePanels(int distance) {
    // Both panels shift horizontally by the same amount and keep their vertical position. A
    // negative distance moves them left.
    for (const char* name : {"Panel1", "PageControl1"}) {
        auto* panel = controls_.get<QWidget>(QString::fromUtf8(name));
        panel->move(panel->x() + distance, panel->y());
    }
}

void ViewSettings::CutandPasteforme1Click() {
    auto* mode = controls_.get<QAction>(QStringLiteral("CutandPasteforme1"));
    // The stored value is the state after the toggle, as the text "true" or "false".
    mode->setChecked(!mode->isChecked());
    store_.setLine(setini::kCutAndPasteMode, mode->isChecked() ? "true" : "false");
}

void ViewSettings::preview(const QString& path) {
    // The text is saved before the file is opened, so the opened file shows the current text. Both
    // paths are relative, so where the file lands depends on the current directory.
    saveTextFile(path, text_.text(), document_.encoding());
    platform_.shellOpen(path);
}

} // namespace pagewick
