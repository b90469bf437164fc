/*
 * Prints text as plain lines in one fixed font and wires the Print and Printer Setup commands to
 * it. Print first copies the main text into a hidden holder. It then runs the print dialog on the
 * shared printer and prints the holder's text only if the dialog returns true.
 */
#include "ui/pages/printing.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "text/user_error.h"
#include "ui/kit/shared_dialogs.h"
#include "ui/kit/window_style.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace pagewick {

void printPlainText(QPrinter& printer, const QString& text, const QString& title) {
    printer.setDocName(title);
    printer.setCreator(title);
    printer.setFullPage(false);
    // Printing to a file: a file that cannot be created is said at once, before the printer tries.
    if (const QString file = printer.outputFileName(); !file.isEmpty()) {
        QFile target(file);
        if (!target.open(QIODevice::WriteOnly))
            throw cannotCreateFile(file.toStdString());
    }
    QPainter painter;
    // If the painter cannot start, the error names the output file when there is one, and the
    // printer otherwise.
    if (!painter.begin(&printer)) {
        const QString target =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw cannotCreateFile(target.toStdString());
    }
    const QFont font(designFont("MS Sans Serif", 8), &printer);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Page size in device pixels at the printer's resolution, so the font, width and height share
    // one unit.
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
        // As on screen: at word boundaries, or anywhere in a line holding a run too long to search.
        option.setWrapMode(hasLongRun(line) ? QTextOption::WrapAnywhere
                                            : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> rows;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            rows << row;
        }
        layout.endLayout();
        for (QTextLine& row : rows) {
            // A row that would pass the bottom starts a new page, but never on an empty page, so a
            // row taller than the page still prints. With height 1000, y at 980 and a row 30 high,
            // 1010 exceeds 1000 and the row moves to the next page.
            if (y > 0 && y + row.height() > height) {
                printer.newPage();
                y = 0;
            }
            // Subtracting the row's offset within its layout puts its top at y.
            row.draw(&painter, QPointF(0, y - row.y()));
            y += row.height() + leading;
        }
    }
    painter.end();
}

namespace {

// The print holder keeps the last printed copy of the text.
constexpr ControlDecl kControls[] = {rows::memo("RichEdit1", "").hidden()};

} // namespace

Printing::Printing(const PageContext& page) {
    page.build(kControls);
    auto& holder = page.get<TextArea>("RichEdit1");
    page.onClick({"BitBtn16", "PrinterSetup1"},
                 [&page] { page.platform.runPrinterSetupDialog(page.dialogs.sharedPrinter()); });
    page.onClick({"BitBtn17", "Print1"}, [&page, &holder] {
        holder.setText(page.text.memo().text());
        QPrinter& printer = page.dialogs.sharedPrinter();
        if (!page.platform.runPrintDialog(printer, page.dialogs.save.folder))
            return;
        printPlainText(printer, holder.text(), QString::fromUtf8(kWindowCaption));
    });
}

} // namespace pagewick
