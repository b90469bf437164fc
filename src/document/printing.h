#pragma once

#include "ui/command.h"
#include "ui/shared_dialogs.h"

#include <QString>

class QPrinter;

namespace pagewick {

class MainText;

// Prints plain text on the printer as one job with the given title: lines wrap at the printable
// width, pages break when full, and each page uses the whole printable area with nothing added.
void printPlainText(QPrinter& printer, const QString& text, const QString& title);

// "Printer Setup" and "Print".
class Printing {
public:
    Printing(ControlRegistry& controls, const Commands& commands, MainText& text, SharedDialogs& dialogs,
             QString jobTitle);

private:
    void Print1Click();

    ControlRegistry& controls_;
    Platform& platform_;
    MainText& text_;
    SharedDialogs& dialogs_;
    QString jobTitle_;
};

} // namespace pagewick
