/*
 * Prints text as plain lines and wires up the printer setup and print commands. printPlainText
 * splits the text into lines, wraps each one with QTextLayout at the printable width, and draws
 * its rows down the page, starting a new page when the next row does not fit. Printing registers
 * two command names for each action. To print, it first copies the main text into the RichEdit1
 * holder, then runs the print dialog on the shared printer and prints the holder's text under the
 * job title.
 */
#include "document/printing.h"

#include "document/main_text.h"
#include "ui/widgets.h"

#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace pagewick {

void printPlainText(QPrinter& printer, const QString& text, const QString& title) {
    printer.setDocName(title);
    printer.setCreator(title);
    printer.setFullPage(false);
    QPainter painter;
    // If the painter cannot begin on the printer, nothing is printed and the function returns
    // silently.
    if (!painter.begin(&printer))
        return;
    const QFont font(designFont("MS Sans Serif", 8), &printer);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal width = page.width();
    const qreal height = page.height();
    const QFontMetricsF metrics(font, &printer);
    const qreal leading = metrics.leading();

    qreal y = 0;
    const QStringList lines = toParagraphs(text).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QTextLayout layout(line, font, &printer);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> rows;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            rows << row;
        }
        layout.endLayout();
        for (QTextLine& row : rows) {
            // The y > 0 test keeps a page's first row on that page even when it is taller than the
            // page, so no empty page is ejected before it.
            if (y > 0 && y + row.height() > height) {
                printer.newPage();
                y = 0;
            }
            // Rows carry their positions within their own layout, so subtracting row.y() places
            // each row at y on the current page instead.
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height() + leading;
        }
    }
    painter.end();
}

Printing::Printing(ControlRegistry& controls, const Commands& commands, MainText& text,
                   SharedDialogs& dialogs, QString jobTitle)
    : controls_(controls), platform_(commands.platform()), text_(text), dialogs_(dialogs),
      jobTitle_(std::move(jobTitle)) {
    // Both setup commands work on the same shared printer object that Print1Click hands to the
    // print dialog.
    for (const char* name : {"BitBtn16", "PrinterSetup1"})
        commands.onClick(QString::fromUtf8(name),
                         [this] { platform_.runPrinterSetupDialog(dialogs_.sharedPrinter()); });
    for (const char* name : {"BitBtn17", "Print1"})
        commands.onClick(QString::fromUtf8(name), [this] { Print1Click(); });
}

void Printing::Print1Click() {
    // The print holder keeps the last printed copy.
    auto* holder = controls_.get<TextArea>(QStringLiteral("RichEdit1"));
    holder->setText(text_.memo().text());
    QPrinter& printer = dialogs_.sharedPrinter();
    if (!platform_.runPrintDialog(printer))
        return;
    printPlainText(printer, holder->text(), jobTitle_);
}

} // namespace pagewick
