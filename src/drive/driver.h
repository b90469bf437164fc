#pragma once

#include "drive/scripted_platform.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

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
    // What a command needs before it runs: nothing, a window that runs, or besides it the control its
    // first word names.
    enum class Needs { Nothing, Window, Control };
    // One script line's words, and the control its NAME names where the command takes one.
    struct Line {
        const QStringList& words;
        QObject* target;
    };
    // A row of the command table: the command's name, the words it takes as the README writes them
    // (checked before it runs), what it needs and its handler.
    struct Command {
        QLatin1String name;
        QLatin1String usage;
        Needs needs;
        void (Driver::*run)(const Line&);
    };
    // A row of the table of `show` values: the handler returns the value printed after "=".
    struct Show {
        QLatin1String name;
        QLatin1String usage;
        Needs needs;
        QString (Driver::*run)(const Line&);
    };
    static const std::vector<Command>& commands();
    static const std::vector<Command>& answers();
    static const std::vector<Show>& shows();

    void execute(const QStringList& words);

    void start(const Line& line);
    void close(const Line& line);
    void answer(const Line& line);
    void answerFile(const Line& line);
    void answerColour(const Line& line);
    void answerFont(const Line& line);
    void answerPrintSetup(const Line& line);
    void answerAsk(const Line& line);
    void answerRecover(const Line& line);
    void answerChanged(const Line& line);
    void answerBinary(const Line& line);
    void answerShell(const Line& line);
    void pause(const Line& line);
    void activate(const Line& line);
    void desktop(const Line& line);
    void clipboard(const Line& line);
    void wait(const Line& line);
    void click(const Line& line);
    void dblclick(const Line& line);
    void set(const Line& line);
    void type(const Line& line);
    void check(const Line& line);
    void choose(const Line& line);
    void dropdown(const Line& line);
    void select(const Line& line);
    void focus(const Line& line);
    void key(const Line& line);
    void drop(const Line& line);
    void writeSheet(const Line& line);
    void resize(const Line& line);
    void scroll(const Line& line);
    void grab(const Line& line);

    void show(const Line& line);
    QString showRecord(const Line& line);
    QString showClipboard(const Line& line);
    QString showDialog(const Line& line);
    QString showFormats(const Line& line);
    QString showText(const Line& line);
    QString showSelection(const Line& line);
    QString showVisible(const Line& line);
    QString showChecked(const Line& line);
    QString showEnabled(const Line& line);
    QString showBounds(const Line& line);
    QString showCaption(const Line& line);
    QString showHint(const Line& line);
    QString showColour(const Line& line);
    QString showFont(const Line& line);
    QString showItems(const Line& line);
    QString showIndex(const Line& line);
    QString showScroll(const Line& line);
    QString showCurrent(const Line& line);
    QString showPreview(const Line& line);
    QString showTitle(const Line& line);
    QString showStatus(const Line& line);
    QString showFocus(const Line& line);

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
