#pragma once

#include "ui/kit/page.h"

#include <QString>

class QPrinter;

namespace pagewick {

// Prints plain text on the printer as one job with the given title: lines wrap at the printable
// width, pages break when full, and each page uses the whole printable area with nothing added.
// A printer that cannot start the job (a file that cannot be created) throws cannotCreateFile.
void printPlainText(QPrinter& printer, const QString& text, const QString& title);

// "Printer Setup" and "Print".
class Printing : public Page {
public:
    explicit Printing(const PageContext& page);
};

} // namespace pagewick
