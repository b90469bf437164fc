#include "ui/pages/find_line.h"

#include "document/main_text.h"
#include "text/integer.h"
#include "ui/kit/widgets.h"
#include "ui/pages/view_settings.h"

#include <QCoreApplication>

namespace pagewick {

namespace {

constexpr char kWordWrapMessage[] = "Wordwrap will be disabled for the line Nr function.\n"
                                    "To enable Wordwrap go to menu>Program>Setting>Wordwrap";

constexpr ControlDecl kControls[] = {
    rows::panel("Panel17", "", {296, 24, 137, 25}).hidden(),
    rows::button("Button54", "Panel17", {0, 0, 97, 25}, "Find line number:"),
    rows::field("Edit38", "Panel17", {97, 0, 40, 25}, "1").withColour(colours::kLightYellow),
};

} // namespace

QString lineMarker(const QString& number) {
    return QStringLiteral("[Line") + number + QLatin1Char(']');
}

FindLine::FindLine(const PageContext& page) {
    page.build(kControls);
    auto& panel = page.get<QWidget>("Panel17");
    page.onClick("BitBtn14", [&page, &panel] {
        // Line numbers count the lines of the text, not the lines on screen.
        if (wordWrap(page)) {
            page.platform.showMessage(QCoreApplication::applicationName(),
                                      QString::fromUtf8(kWordWrapMessage));
            setWordWrap(page, false);
        }
        panel.show();
    });

    auto& number = page.get<LineEdit>("Edit38");
    MainText& text = page.text;
    page.onClick("Button54", [&number, &text, &panel] { // "Find line number:"
        const QString typed = number.text();
        const QString marker = lineMarker(typed);
        const int line = parseInteger(typed.toStdString());
        // A number of 0 or below names no line: nothing changes, as for a number past the last line.
        if (line >= 1 && line <= text.lineCount())
            text.replaceLine(line - 1, marker + text.line(line - 1));
        panel.hide();
    });
}

} // namespace pagewick
