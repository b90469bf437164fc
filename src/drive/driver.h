#pragma once

#include "drive/scripted_platform.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAbstractScrollArea;

namespace pagewick {
class TForm1;
}

namespace pagewick::drive {

// Runs a script against the real main window, command by command. Only `show` writes output.
class Driver {
public:
    Driver();
    ~Driver();

    // Runs the whole script; returns the exit status. A script error is reported on standard error
    // as "error: line N: WHAT" and ends the program at once with status 2.
    int run(const QStringList& lines);

private:
    void execute(const QStringList& words);
    void show(const QStringList& words);
    // The named control and the controls within it, one per line, indented by how deep they lie.
    QString sheet(const QString& topName) const;
    // Lets the window run until no page check is running or listing its findings.
    void waitForPageChecks() const;
    [[noreturn]] void fail(const std::string& what) const;

    QObject* control(const QString& name) const;
    QWidget* widget(const QString& name) const;
    // The view through which the window's content scrolls; NAME must be `window`.
    QAbstractScrollArea* windowView(const QString& name) const;
    void needWindow(const QString& command) const;
    void print(const QString& line) const;

    ScriptedPlatform platform_;
    std::unique_ptr<TForm1> window_;
    bool closed_ = false;
    int line_ = 0;
};

} // namespace pagewick::drive
