#include "document/find_line.h"

#include "app/view_settings.h"
#include "document/main_text.h"
#include "text/integer.h"
#include "ui/widgets.h"

#include <QCoreApplication>

namespace pagewick {

namespace {

constexpr char kWordWrapMessage[] = "Wordwrap will be disabled for the line Nr function.\n"
                                    "To enable Wordwrap go to menu>Program>Setting>Wordwrap";

} // namespace

QString lineMarker(const QString& number) {
    return QStringLiteral("[Line") + number + QLatin1Char(']');
}

FindLine::FindLine(ControlRegistry& controls, const Commands& commands, MainText& text, ViewSettings& view)
    : controls_(controls), platform_(commands.platform()), text_(text), view_(view) {
    commands.onClick(QStringLiteral("BitBtn14"), [this] { BitBtn14Click(); });
    commands.onClick(QStringLiteral("Button54"), [this] { Button54Click(); });
}

void FindLine::BitBtn14Click() {
    // Line numbers count the lines of the text, not the lines on screen.
    if (view_.wordWrap()) {
        platform_.showMessage(QCoreApplication::applicationName(), QString::fromUtf8(kWordWrapMessage));
        view_.setWordWrap(false);
    }
    controls_.get<QWidget>(QStringLiteral("Panel17"))->show();
}

void FindLine::Button54Click() {
    const QString number = controls_.get<LineEdit>(QStringLiteral("Edit38"))->text();
    const QString marker = lineMarker(number);
    const int line = parseInteger(number.toStdString());
    // A number of 0 or below names no line: nothing changes, as for a number past the last line.
    if (line >= 1 && line <= text_.lineCount())
        text_.replaceLine(line - 1, marker + text_.line(line - 1));
    controls_.get<QWidget>(QStringLiteral("Panel17"))->hide();
}

} // namespace pagewick
