/*
 * Runs a test script against the editor's window. Each line that is neither blank nor begins with
 * "#" is split into words, looked up in the command table, checked against that row's usage and
 * handed to its handler. A handler either acts on a control found by name through the window, or
 * queues answers in platform_ for the dialogs and questions the editor will ask later. `show`
 * prints "WHAT = VALUE" to standard output. Any error ends the process at once with the script's
 * line number and exit code 2. Once the window has closed, only start, show boxes and show opened
 * are accepted.
 */
#include "drive/driver.h"

#include "app/main_window.h"
#include "document/text_area.h"
#include "drive/preview_commands.h"
#include "drive/script.h"
#include "ui/kit/widgets.h"
#include "ui/tools/page_check_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace pagewick::drive {

namespace {

// Booleans are printed as bare words, never quoted.
QString bare(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Each item is quoted and items are separated by one space; an empty list prints as an empty
// string, so `show` then prints its head alone.
QString list(const QStringList& items) {
    QStringList printed;
    for (const auto& item : items)
        printed << quoted(item);
    return printed.join(QLatin1Char(' '));
}

// Base 10 only, so "0x10" is refused. WHAT names the argument in the error message.
int number(const QString& word, const char* what) {
    bool ok = false;
    const int value = word.toInt(&ok, 10);
    if (!ok)
        throw ScriptError(std::string(what) + " must be a decimal integer: " + word.toStdString());
    return value;
}

// The page control that holds a tab page, if the widget is one.
QTabWidget* pageControlOf(QWidget* page) {
    // Only the nearest tab widget among the parents is checked. A control inside a page also has
    // that tab widget as an ancestor, so it counts as a page only if the tab widget lists it.
    for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(parent))
            return pages->indexOf(page) >= 0 ? pages : nullptr;
    return nullptr;
}

void sendKey(QWidget* target, int key, const QString& text) {
    // A press and then a release, sent straight to the target instead of through the focus, so the
    // target gets them even while another widget has the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// TEXT as keystrokes: a line break (CR LF, CR or LF) is one Enter press, a tab the Tab key.
void typeText(TextArea* area, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Example: "a\r\nb" sends A, one Return, then B; a lone CR or a lone LF is also one
        // Return.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            // Return carries "\r" as its text, as a keyboard's Enter key does.
            sendKey(area, Qt::Key_Return, QStringLiteral("\r"));
        } else if (c == QLatin1Char('\t')) {
            sendKey(area, Qt::Key_Tab, QStringLiteral("\t"));
        } else if (c.isHighSurrogate() && i + 1 < text.size()) {
            sendKey(area, Qt::Key_unknown, text.mid(i, 2));
            ++i;
        } else {
            // Letters and digits take the key code of their upper case, as a keyboard's keys do.
            // Other characters carry only their text, with no key code.
            sendKey(area, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                    QString(c));
        }
    }
}

// A menu caption as it reads: without the "&" that marks its Alt key ("&&" is one "&").
QString withoutAltKey(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Example: "&File" reads "File" and "Save && Quit" reads "Save & Quit"; a "&" at the very
        // end is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Kinds are tried from the most specific to the most general: buttons and labels first, then the
// main window before other windows, and tab pages last, since a page is also a plain widget. A
// control of no known kind throws, and sheetRow relies on that throw to leave the caption out.
QString captionOf(QObject* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* panel = qobject_cast<Panel*>(control))
        return panel->caption();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* item = qobject_cast<QAction*>(control))
        return withoutAltKey(item->text());
    if (auto* menu = qobject_cast<QMenu*>(control))
        return withoutAltKey(menu->title());
    if (qobject_cast<TForm1*>(control))
        return TForm1::caption(); // the title adds the document's name to it
    if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        return window->windowTitle();
    if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        return window->windowTitle();
    // A page's caption is the text of its tab, not anything the page widget holds.
    if (auto* page = qobject_cast<QWidget*>(control))
        if (QTabWidget* pages = pageControlOf(page))
            return pages->tabText(pages->indexOf(page));
    throw ScriptError("a " + std::string(control->metaObject()->className()) + " has no caption");
}

// The entries of a menu, separators left out.
QList<QAction*> menuEntries(QMenu* menu) {
    // Separators are left out so that an entry's index counts only entries that can be chosen, as
    // `choose` and `show items` count them.
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries.append(action);
    return entries;
}

// Drops the data on the control, at its middle, as the desktop delivers a drop: to the innermost
// widget there that takes drops, which may hand it on to those that hold it.
void dropOn(QWidget* control, const QMimeData& data) {
    // A scroll area takes drops on its viewport, so the drop lands there.
    QWidget* over = control;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(control))
        over = scrolled->viewport();
    QWidget* target = over;
    // Walks up to the nearest widget that accepts drops and stops at the window. If even the
    // window refuses, nothing is sent.
    while (!target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target->acceptDrops())
        return;
    // The middle of the control, in the coordinates of the widget that receives the events.
    const QPoint at = over->mapTo(target, over->rect().center());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // Enter, move and drop come one after another as in a real drag. A refused enter ends it
    // there, and a refused move is followed by a leave, so the target can take back whatever the
    // enter showed.
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    // Each event offers the action that the one before it settled on.
    move.setDropAction(enter.dropAction());
    move.accept();
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return;
    }
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    QApplication::sendEvent(target, &drop);
}

// The palette roles of a control's background and text.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(QWidget* widget) {
    // Text fields draw with Base and Text, and push buttons with Button and ButtonText; check
    // boxes and radio buttons draw with the window's colours, as a label does.
    if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QListWidget*>(widget) || qobject_cast<QComboBox*>(widget))
        return {QPalette::Base, QPalette::Text};
    if (qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QCheckBox*>(widget) &&
        !qobject_cast<QRadioButton*>(widget))
        return {QPalette::Button, QPalette::ButtonText};
    return {QPalette::Window, QPalette::WindowText};
}

// Whether the control shows by its own setting, whatever its parents show; a tab page shows while its
// tab does.
bool ownVisible(QWidget* widget) {
    // A tab widget shows and hides its pages as the current tab changes, so a page's own flag does
    // not tell whether it is shown; its tab's visibility is read instead.
    if (QTabWidget* pages = pageControlOf(widget))
        return pages->isTabVisible(pages->indexOf(widget));
    // isHidden, not isVisible: a control that is hidden only because a parent is hidden still
    // counts as shown.
    return !widget->isHidden();
}

// One control of a sheet: its name, kind, place within the named control that holds it, and what it
// shows at the moment.
QString sheetRow(QWidget* widget, const QString& name, QWidget* holder, int depth) {
    // The namespace prefix is dropped, so the editor's own classes print by their bare class name.
    QString kind = QString::fromUtf8(widget->metaObject()->className());
    kind.remove(QStringLiteral("pagewick::"));
    // Bounds are measured from the nearest named control that holds this one, not from its direct
    // parent, because the unnamed widgets in between get no rows.
    QRect bounds(holder ? widget->mapTo(holder, QPoint(0, 0)) : widget->pos(), widget->size());
    if (QTabWidget* pages = pageControlOf(widget)) {
        // A page that has not shown yet gets its size when it shows: that of the page area.
        const QWidget* area = widget->parentWidget();
        // The page is given the page area's place and size within the tab widget, so the row is
        // the same whether or not the page has been shown.
        bounds = QRect(area->mapTo(pages, QPoint(0, 0)), area->size());
    }
    // Two spaces of indent per level. Example: a control at depth 2 named Memo1 starts with four
    // spaces, then "Memo1 TextArea 0 30 400 200".
    QString row = QString(depth * 2, QLatin1Char(' ')) + name + QLatin1Char(' ') + kind +
                  QStringLiteral(" %1 %2 %3 %4")
                      .arg(bounds.x())
                      .arg(bounds.y())
                      .arg(bounds.width())
                      .arg(bounds.height());
    if (!ownVisible(widget))
        row += QStringLiteral(" hidden");
    if (widget->testAttribute(Qt::WA_Disabled))
        row += QStringLiteral(" disabled");
    // The caption is added only when it is not empty; a control that has no caption throws and
    // gets none.
    try {
        if (const QString caption = captionOf(widget); !caption.isEmpty())
            row += QStringLiteral(" caption=") + quoted(caption);
    } catch (const ScriptError&) {
        // a control without a caption
    }
    if (!widget->toolTip().isEmpty())
        row += QStringLiteral(" hint=") + quoted(widget->toolTip());
    // text() gives CR LF line breaks, so the row shows the line ends as a save would write them.
    if (auto* area = qobject_cast<TextArea*>(widget); area && !area->text().isEmpty())
        row += QStringLiteral(" text=") + quoted(area->text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->text().isEmpty())
        row += QStringLiteral(" text=") + quoted(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        row += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The typed text of an editable combo box may match no item, so it is listed beside the
        // index.
        if (combo->isEditable())
            row += QStringLiteral(" text=") + quoted(combo->currentText());
        row += QStringLiteral(" index=%1").arg(combo->currentIndex());
    } else if (auto* listBox = qobject_cast<QListWidget*>(widget)) {
        for (int i = 0; i < listBox->count(); ++i)
            items << listBox->item(i)->text();
    }
    if (!items.isEmpty())
        row += QStringLiteral(" items=") + list(items);
    const auto [background, text] = colourRoles(widget);
    // A background colour is listed only for controls that paint their own background: those that
    // fill it, and the text fields.
    if (widget->autoFillBackground() || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget))
        row += QStringLiteral(" color=%1").arg(numberFromColour(widget->palette().color(background)));
    // The font always follows: family, point size, then the text colour as a number.
    row += QStringLiteral(" font=") + quoted(widget->font().family()) +
           QStringLiteral(" %1 %2")
               .arg(widget->font().pointSize())
               .arg(numberFromColour(widget->palette().color(text)));
    if (widget->font().bold())
        row += QStringLiteral(" bold");
    if (widget->font().italic())
        row += QStringLiteral(" italic");
    if (widget->font().underline())
        row += QStringLiteral(" underline");
    return row;
}

// The palette and style of a dark desktop theme: light text on dark faces and fields.
void darkenDesktop() {
    // Faces, fields and text each get one colour. The three text roles are greyed when disabled;
    // every other role keeps the same colour in all states.
    QPalette dark;
    const QColor face(0x35, 0x35, 0x35), field(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Mid})
        dark.setColor(role, face);
    for (const auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, field);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                            QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    // The Windows style draws with the palette, so the dark colours reach every control. Without
    // that style the current style stays, with the new palette.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(dark);
}

} // namespace

// fail becomes platform_'s error handler, so an error met while answering a dialog ends the script
// in the same way as an error in a command.
Driver::Driver() : platform_([this](const std::string& what) { fail(what); }) {}

Driver::~Driver() = default;

void Driver::fail(const std::string& what) const {
    // Standard output is flushed first so that everything printed before the error comes ahead of
    // it. _Exit then ends the process at once, with no destructors and no application shutdown.
    std::fflush(stdout);
    std::fprintf(stderr, "error: line %d: %s\n", line_, what.c_str());
    std::fflush(stderr);
    std::_Exit(2);
}

void Driver::print(const QString& line) const {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

int Driver::run(const QStringList& lines) {
    for (const QString& text : lines) {
        // Blank and comment lines are counted too, so every error names the line's number in the
        // script file.
        ++line_;
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        try {
            // splitWords yields at least one word here, because the trimmed line is not empty.
            execute(splitWords(trimmed));
        } catch (const ScriptError& error) {
            fail(error.what());
        }
        // Pending events are handled after each command, so work that the command posted has run
        // before the next line looks at the window.
        QApplication::processEvents();
    }
    // An answer that was queued but never asked for is an error, reported at the line that queued
    // it.
    if (const auto unused = platform_.unusedAnswer()) {
        line_ = unused->first;
        fail("the " + unused->second + " answer was never used");
    }
    std::fflush(stdout);
    return 0;
}

QObject* Driver::control(const QString& name) const {
    // "window" names the main window itself; every other name is looked up among its controls.
    if (name == QLatin1String("window"))
        return window_.get();
    QObject* found = window_->control(name);
    if (!found)
        throw ScriptError("no control named " + name.toStdString());
    return found;
}

QWidget* Driver::widget(const QString& name) const {
    if (auto* found = qobject_cast<QWidget*>(control(name)))
        return found;
    throw ScriptError(name.toStdString() + " is not a window control");
}

QAbstractScrollArea* Driver::windowView(const QString& name) const {
    // Pixel scrolling is only offered for the main window's central widget, and only when that
    // widget is a scroll area.
    if (name != QLatin1String("window"))
        throw ScriptError("only the window's content scrolls by pixels");
    if (auto* view = qobject_cast<QAbstractScrollArea*>(window_->centralWidget()))
        return view;
    throw ScriptError("the window's content does not scroll");
}

void Driver::needWindow(const QString& command) const {
    // `start` must run first; after a close that the window accepted, only the commands allowed
    // after the end may follow.
    if (!window_)
        throw ScriptError("`" + command.toStdString() + "` needs a window: use `start` first");
    if (closed_)
        throw ScriptError("the window has closed; only start, show boxes and show opened may follow");
}

namespace {

// Returns the cast control, or throws an error that names the command, the control and its class,
// as in "cannot type into Button1, a QPushButton".
template <class T> T* as(QObject* control, const QString& name, const char* command) {
    if (auto* typed = qobject_cast<T*>(control))
        return typed;
    throw ScriptError(std::string("cannot ") + command + " " + name.toStdString() + ", a " +
                      control->metaObject()->className());
}

// What a command's words say, checked against the script line: each word of USAGE is one word of
// the line, a word in brackets may be left out, and "..." takes any number of further words.
void expectUsage(const QStringList& words, qsizetype skip, QLatin1String usage) {
    // least counts the words up to the last one not in brackets; most counts all of them, with no
    // limit once "..." appears. Examples: "NAME [SELECTOR]" gives 1 to 2, and "KIND VALUE ..."
    // gives 2 or more. A bracketed word placed before a required one is required all the same.
    const QStringList parts = QString(usage).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype least = 0;
    qsizetype most = 0;
    for (const QString& part : parts) {
        if (part == QLatin1String("...")) {
            most = std::numeric_limits<qsizetype>::max();
            continue;
        }
        ++most;
        if (!part.startsWith(QLatin1Char('[')))
            least = most;
    }
    // skip is the number of words that name the command ("show" and its WHAT make two), so only
    // the arguments are counted.
    const qsizetype given = words.size() - skip;
    if (given < least || given > most) {
        const QString command = QStringList(words.mid(0, skip)).join(QLatin1Char(' '));
        // An empty usage reads "takes no arguments"; otherwise the error repeats the usage itself.
        throw ScriptError(
            "`" + command.toStdString() + "` takes " +
            (parts.isEmpty() ? std::string("no arguments") : std::string(usage.data(), usage.size())));
    }
}

template <class Row>
const Row& rowNamed(const std::vector<Row>& rows, const QString& name, const char* what) {
    for (const Row& row : rows)
        if (row.name == name)
            return row;
    // The first row with that name wins, and a name that matches no row throws "WHAT NAME".
    throw ScriptError(std::string(what) + " " + name.toStdString());
}

// One of several words, by its place in CHOICES.
qsizetype oneOf(const QString& word, std::initializer_list<QLatin1String> choices, const char* usage) {
    // Returns the word's position among the choices, so callers index their own tables in that
    // order. Any other word throws USAGE as the message.
    qsizetype index = 0;
    for (const QLatin1String choice : choices) {
        if (word == choice)
            return index;
        ++index;
    }
    throw ScriptError(usage);
}

} // namespace

// The commands of the script language. A new command is one row here and one handler; the words it
// takes are checked against the row's usage before the handler runs.
const std::vector<Driver::Command>& Driver::commands() {
    // Needs says what has to exist before the handler runs: nothing, the window, or the window and
    // a control named by the first argument (held in line.target). Some rows share a handler,
    // which reads words[0] to tell them apart, as check and uncheck do.
    static const std::vector<Command> rows = {
        {QLatin1String("start"), QLatin1String(""), Needs::Nothing, &Driver::start},
        {QLatin1String("answer"), QLatin1String("KIND VALUE ..."), Needs::Nothing, &Driver::answer},
        {QLatin1String("desktop"), QLatin1String("dark"), Needs::Nothing, &Driver::desktop},
        {QLatin1String("clipboard"), QLatin1String("TEXT"), Needs::Nothing, &Driver::clipboard},
        {QLatin1String("show"), QLatin1String("WHAT ..."), Needs::Nothing, &Driver::show},
        {QLatin1String("close"), QLatin1String("[NAME]"), Needs::Window, &Driver::close},
        {QLatin1String("wait"), QLatin1String("WHAT"), Needs::Window, &Driver::wait},
        {QLatin1String("pause"), QLatin1String("MS"), Needs::Nothing, &Driver::pause},
        {QLatin1String("activate"), QLatin1String(""), Needs::Window, &Driver::activate},
        {QLatin1String("click"), QLatin1String("NAME [SELECTOR]"), Needs::Window, &Driver::click},
        {QLatin1String("ctrlclick"), QLatin1String("preview SELECTOR"), Needs::Window, &Driver::click},
        {QLatin1String("dblclick"), QLatin1String("NAME"), Needs::Control, &Driver::dblclick},
        {QLatin1String("set"), QLatin1String("NAME TEXT"), Needs::Control, &Driver::set},
        {QLatin1String("type"), QLatin1String("NAME TEXT"), Needs::Control, &Driver::type},
        {QLatin1String("check"), QLatin1String("NAME"), Needs::Control, &Driver::check},
        {QLatin1String("uncheck"), QLatin1String("NAME"), Needs::Control, &Driver::check},
        {QLatin1String("choose"), QLatin1String("NAME INDEX"), Needs::Control, &Driver::choose},
        {QLatin1String("dropdown"), QLatin1String("NAME"), Needs::Control, &Driver::dropdown},
        {QLatin1String("select"), QLatin1String("NAME START LENGTH"), Needs::Control, &Driver::select},
        {QLatin1String("focus"), QLatin1String("NAME"), Needs::Control, &Driver::focus},
        {QLatin1String("key"), QLatin1String("NAME KEYS"), Needs::Control, &Driver::key},
        {QLatin1String("drop"), QLatin1String("NAME file|text TEXT"), Needs::Control, &Driver::drop},
        {QLatin1String("sheet"), QLatin1String("NAME FILE"), Needs::Control, &Driver::writeSheet},
        {QLatin1String("resize"), QLatin1String("NAME WIDTH HEIGHT"), Needs::Control, &Driver::resize},
        {QLatin1String("scroll"), QLatin1String("NAME X Y"), Needs::Control, &Driver::scroll},
        {QLatin1String("grab"), QLatin1String("NAME FILE"), Needs::Control, &Driver::grab},
    };
    return rows;
}

// The replies a script queues for the editor's dialogs and questions, by kind.
const std::vector<Driver::Command>& Driver::answers() {
    // A row's usage is checked against the words after "answer KIND". Each handler queues one
    // reply, together with the line that gave it.
    static const std::vector<Command> rows = {
        {QLatin1String("open"), QLatin1String("PATH|cancel"), Needs::Nothing, &Driver::answerFile},
        {QLatin1String("save"), QLatin1String("PATH|cancel"), Needs::Nothing, &Driver::answerFile},
        {QLatin1String("print"), QLatin1String("FILE|cancel"), Needs::Nothing, &Driver::answerFile},
        {QLatin1String("color"), QLatin1String("NUMBER|cancel"), Needs::Nothing, &Driver::answerColour},
        {QLatin1String("font"), QLatin1String("TEXT [SIZE] [COLOR] [bold] [italic]"), Needs::Nothing,
         &Driver::answerFont},
        {QLatin1String("printsetup"), QLatin1String("ok|cancel"), Needs::Nothing, &Driver::answerPrintSetup},
        {QLatin1String("ask"), QLatin1String("save|discard|cancel"), Needs::Nothing, &Driver::answerAsk},
        {QLatin1String("recover"), QLatin1String("restore|discard|later"), Needs::Nothing,
         &Driver::answerRecover},
        {QLatin1String("changed"), QLatin1String("overwrite|cancel|reload|keep"), Needs::Nothing,
         &Driver::answerChanged},
        {QLatin1String("binary"), QLatin1String("open|cancel"), Needs::Nothing, &Driver::answerBinary},
        {QLatin1String("shell"), QLatin1String("fail"), Needs::Nothing, &Driver::answerShell},
    };
    return rows;
}

// The values `show` prints, by their first word.
const std::vector<Driver::Show>& Driver::shows() {
    // The usage counts the words after "show WHAT"; Needs::Control takes the control's name from
    // the third word.
    static const std::vector<Show> rows = {
        {QLatin1String("boxes"), QLatin1String(""), Needs::Nothing, &Driver::showRecord},
        {QLatin1String("opened"), QLatin1String(""), Needs::Nothing, &Driver::showRecord},
        {QLatin1String("dialogs"), QLatin1String(""), Needs::Nothing, &Driver::showRecord},
        {QLatin1String("questions"), QLatin1String(""), Needs::Nothing, &Driver::showRecord},
        {QLatin1String("clipboard"), QLatin1String(""), Needs::Nothing, &Driver::showClipboard},
        {QLatin1String("dialog"), QLatin1String("open|save"), Needs::Window, &Driver::showDialog},
        {QLatin1String("formats"), QLatin1String("NAME LINE"), Needs::Control, &Driver::showFormats},
        {QLatin1String("text"), QLatin1String("NAME"), Needs::Control, &Driver::showText},
        {QLatin1String("selection"), QLatin1String("NAME"), Needs::Control, &Driver::showSelection},
        {QLatin1String("visible"), QLatin1String("NAME"), Needs::Control, &Driver::showVisible},
        {QLatin1String("checked"), QLatin1String("NAME"), Needs::Control, &Driver::showChecked},
        {QLatin1String("enabled"), QLatin1String("NAME"), Needs::Control, &Driver::showEnabled},
        {QLatin1String("bounds"), QLatin1String("NAME"), Needs::Control, &Driver::showBounds},
        {QLatin1String("caption"), QLatin1String("NAME"), Needs::Control, &Driver::showCaption},
        {QLatin1String("hint"), QLatin1String("NAME"), Needs::Control, &Driver::showHint},
        {QLatin1String("color"), QLatin1String("NAME"), Needs::Control, &Driver::showColour},
        {QLatin1String("font"), QLatin1String("NAME"), Needs::Control, &Driver::showFont},
        {QLatin1String("items"), QLatin1String("NAME"), Needs::Control, &Driver::showItems},
        {QLatin1String("index"), QLatin1String("NAME"), Needs::Control, &Driver::showIndex},
        {QLatin1String("scroll"), QLatin1String("NAME"), Needs::Control, &Driver::showScroll},
        {QLatin1String("current"), QLatin1String("NAME"), Needs::Control, &Driver::showCurrent},
        {QLatin1String("preview"), QLatin1String("text|messages|scroll"), Needs::Window,
         &Driver::showPreview},
        {QLatin1String("title"), QLatin1String(""), Needs::Window, &Driver::showTitle},
        {QLatin1String("status"), QLatin1String(""), Needs::Window, &Driver::showStatus},
        {QLatin1String("focus"), QLatin1String(""), Needs::Window, &Driver::showFocus},
    };
    return rows;
}

void Driver::execute(const QStringList& words) {
    // An unknown first word throws before any usage check.
    const Command& command = rowNamed(commands(), words[0], "unknown command");
    expectUsage(words, 1, command.usage);
    // Once the window has closed, the program has ended: only a new start or a look at what it did.
    const bool afterEnd = words[0] == QLatin1String("start") ||
                          (words[0] == QLatin1String("show") && words.size() == 2 &&
                           (words[1] == QLatin1String("boxes") || words[1] == QLatin1String("opened")));
    if (closed_ && !afterEnd)
        throw ScriptError("the window has closed; only start, show boxes and show opened may follow");
    // target stays null unless the row names a control.
    Line line{words, nullptr};
    if (command.needs != Needs::Nothing)
        needWindow(words[0]);
    if (command.needs == Needs::Control)
        line.target = control(words[1]);
    (this->*command.run)(line);
}

void Driver::start(const Line&) {
    // The old window is destroyed before the new one is made, so two editor windows never exist at
    // the same time.
    window_.reset(); // a window still open ends as if the program were killed
    window_ = std::make_unique<TForm1>(platform_);
    window_->showMaximized();
    window_->activateWindow();
    // A new start clears the closed state, so every command is allowed again.
    closed_ = false;
}

void Driver::close(const Line& line) {
    if (line.words.size() == 2) {
        // A window of the editor's own beside the main window, closed as its close box does.
        auto* shown = as<QWidget>(control(line.words[1]), line.words[1], "close");
        // Only separate top-level windows qualify; the main window is closed by `close` without a
        // name.
        if (!shown->isWindow() || shown == window_.get())
            throw ScriptError("cannot close " + line.words[1].toStdString() +
                              ": it is not a window of its own");
        shown->close();
        return;
    }
    // closed_ records whether the window accepted the close. A refused close leaves it open for
    // the lines that follow.
    closed_ = window_->close();
}

void Driver::answer(const Line& line) {
    const Command& kind = rowNamed(answers(), line.words[1], "unknown answer kind");
    expectUsage(line.words, 2, kind.usage);
    (this->*kind.run)(line);
}

void Driver::answerFile(const Line& line) {
    const QString& kind = line.words[1];
    const QString& value = line.words[2];
    // Any kind other than open or save goes to the print queue; in the answers table only print
    // reaches that branch.
    auto& queue = kind == QLatin1String("open")   ? platform_.openAnswers
                  : kind == QLatin1String("save") ? platform_.saveAnswers
                                                  : platform_.printAnswers;
    // The word cancel is queued as nullopt, a cancelled dialog; every other word is the path
    // itself.
    queue.push_back({value == QLatin1String("cancel") ? std::nullopt : std::optional<QString>(value), line_});
}

void Driver::answerColour(const Line& line) {
    const QString& value = line.words[2];
    platform_.colourAnswers.push_back(
        {value == QLatin1String("cancel") ? std::nullopt : std::optional<int>(number(value, "a colour")),
         line_});
}

void Driver::answerFont(const Line& line) {
    const QStringList& words = line.words;
    // "cancel" alone cancels; with more words it is read as a font family.
    if (words[2] == QLatin1String("cancel") && words.size() == 3) {
        platform_.fontAnswers.push_back({std::nullopt, line_});
        return;
    }
    if (words.size() < 5)
        throw ScriptError("`answer font` takes TEXT SIZE COLOR [bold] [italic]");
    // TEXT, SIZE and COLOR are all required once the answer is not a cancel; the style words
    // follow them.
    FontChoice font{words[2], number(words[3], "a font size"), number(words[4], "a colour")};
    for (qsizetype i = 5; i < words.size(); ++i) {
        // bold may come once, anywhere after COLOR; italic may come once and only as the last
        // word. Any other word throws.
        if (words[i] == QLatin1String("bold") && !font.bold)
            font.bold = true;
        else if (words[i] == QLatin1String("italic") && !font.italic && (i == words.size() - 1))
            font.italic = true;
        else
            throw ScriptError("unknown font style " + words[i].toStdString());
    }
    platform_.fontAnswers.push_back({font, line_});
}

void Driver::answerPrintSetup(const Line& line) {
    const bool ok = oneOf(line.words[2], {QLatin1String("ok"), QLatin1String("cancel")},
                          "`answer printsetup` takes ok or cancel") == 0;
    platform_.printSetupAnswers.push_back({ok, line_});
}

void Driver::answerAsk(const Line& line) {
    // The order matches the words below, so oneOf's index picks the answer.
    constexpr UnsavedAnswer kAnswers[] = {UnsavedAnswer::Save, UnsavedAnswer::Discard, UnsavedAnswer::Cancel};
    const qsizetype index =
        oneOf(line.words[2], {QLatin1String("save"), QLatin1String("discard"), QLatin1String("cancel")},
              "`answer ask` takes save, discard or cancel");
    platform_.askAnswers.push_back({kAnswers[index], line_});
}

void Driver::answerRecover(const Line& line) {
    constexpr RecoverAnswer kAnswers[] = {RecoverAnswer::Restore, RecoverAnswer::Discard,
                                          RecoverAnswer::Later};
    const qsizetype index =
        oneOf(line.words[2], {QLatin1String("restore"), QLatin1String("discard"), QLatin1String("later")},
              "`answer recover` takes restore, discard or later");
    platform_.recoverAnswers.push_back({kAnswers[index], line_});
}

void Driver::answerChanged(const Line& line) {
    const qsizetype index = oneOf(
        line.words[2],
        {QLatin1String("overwrite"), QLatin1String("cancel"), QLatin1String("reload"), QLatin1String("keep")},
        "`answer changed` takes overwrite, cancel, reload or keep");
    // Four words map onto two questions with a flag each: overwrite is Overwrite with true, cancel
    // is Overwrite with false, reload is Reload with true, keep is Reload with false.
    const ChangedQuestion question = index < 2 ? ChangedQuestion::Overwrite : ChangedQuestion::Reload;
    platform_.changedAnswers.push_back({{question, index % 2 == 0}, line_});
}

void Driver::answerBinary(const Line& line) {
    const bool open = oneOf(line.words[2], {QLatin1String("open"), QLatin1String("cancel")},
                            "`answer binary` takes open or cancel") == 0;
    platform_.binaryAnswers.push_back({open, line_});
}

void Driver::answerShell(const Line& line) {
    // The call only checks the word; "fail" is its one accepted value.
    oneOf(line.words[2], {QLatin1String("fail")}, "`answer shell` takes fail");
    platform_.shellFailures.push_back({true, line_});
}

void Driver::pause(const Line& line) {
    // Zero is allowed and handles the pending events once.
    const int ms = number(line.words[1], "MS");
    if (ms < 0)
        throw ScriptError("`pause` takes a number of milliseconds");
    const QDeadlineTimer deadline(ms);
    // WaitForMoreEvents sleeps until an event arrives. The timer makes sure one arrives at least
    // every 10 ms, so the end of the pause is seen on time.
    QTimer awake; // so that the end of the pause is seen while no event comes
    awake.start(10);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Driver::activate(const Line&) {
    // Another window of the desktop takes the activation for a moment, then the editor's gets it back.
    QWidget other;
    // A tool window is shown only to draw the activation away from the editor; it is destroyed
    // when the command returns.
    other.setWindowFlag(Qt::Tool);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
    QApplication::processEvents(); // what the activation started runs once it has been handled
}

void Driver::desktop(const Line&) {
    darkenDesktop();
}

void Driver::clipboard(const Line& line) {
    // The word none empties the clipboard; any other word becomes its text, so the text "none"
    // itself cannot be put there.
    if (line.words[1] == QLatin1String("none"))
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(line.words[1]);
}

void Driver::wait(const Line& line) {
    // check waits for the page check windows, and preview waits through the preview's own wait.
    if (oneOf(line.words[1], {QLatin1String("check"), QLatin1String("preview")},
              "`wait` takes check or preview") == 0)
        waitForPageChecks();
    else
        waitForPreview(*window_);
}

void Driver::click(const Line& line) {
    const bool ctrl = line.words[0] == QLatin1String("ctrlclick");
    // ctrlclick, and click with a selector, act on the preview only; any other name with a
    // selector is refused.
    if (ctrl || line.words.size() == 3) {
        if (line.words[1] != QLatin1String("preview") || line.words.size() != 3)
            throw ScriptError("`" + line.words[0].toStdString() + "` takes preview SELECTOR");
        clickInPreview(*window_, line.words[2], ctrl);
        return;
    }
    QObject* target = control(line.words[1]);
    // Buttons, menu items, panels, labels and tab pages each get clicked in their own way;
    // anything else throws through as<> with the command's name.
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        // The mouse gives the button the keyboard focus before it presses it.
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocus(Qt::MouseFocusReason);
        button->click();
    } else if (auto* item = qobject_cast<QAction*>(target))
        item->trigger();
    else if (qobject_cast<QMenu*>(target))
        return; // opening a menu runs nothing
    else if (auto* panel = qobject_cast<Panel*>(target))
        panel->click();
    else if (auto* label = qobject_cast<Label*>(target))
        label->click();
    else if (auto* page = qobject_cast<QWidget*>(target); page && pageControlOf(page))
        pageControlOf(page)->setCurrentWidget(page);
    else
        as<QAbstractButton>(target, line.words[1], "click");
}

void Driver::dblclick(const Line& line) {
    // A list box or a line edit is double-clicked through its own doubleClick; any other control
    // throws.
    if (auto* list = qobject_cast<ListBox*>(line.target))
        list->doubleClick();
    else
        as<LineEdit>(line.target, line.words[1], "double-click")->doubleClick();
}

void Driver::set(const Line& line) {
    const QString& text = line.words[2];
    if (auto* edit = qobject_cast<QLineEdit*>(line.target)) {
        // The whole text is replaced through the selection, which makes it a single edit.
        edit->selectAll();
        edit->insert(text);
    } else if (auto* area = qobject_cast<TextArea*>(line.target)) {
        // The text goes in through a cursor, not setText, so it is one undoable change that marks
        // the document modified, as a paste does. Its line breaks become the area's own.
        QTextCursor cursor(area->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(toParagraphs(text));
        area->setTextCursor(cursor);
    } else if (auto* combo = qobject_cast<QComboBox*>(line.target); combo && combo->isEditable()) {
        combo->setEditText(text);
    } else {
        throw ScriptError("cannot set the text of " + line.words[1].toStdString());
    }
}

void Driver::type(const Line& line) {
    auto* area = as<TextArea>(line.target, line.words[1], "type into");
    // The focus comes first so that the area is in the state typing leaves it in; the keys
    // themselves go straight to the area.
    area->setFocus();
    typeText(area, line.words[2]);
}

void Driver::check(const Line& line) {
    const bool check = line.words[0] == QLatin1String("check");
    // A click cannot clear a radio button that is in a group that allows only one checked button,
    // so its exclusivity is switched off just long enough to clear it.
    if (auto* radio = qobject_cast<QRadioButton*>(line.target)) {
        if (check && !radio->isChecked()) {
            radio->click();
        } else if (!check && radio->isChecked()) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    } else {
        auto* box = as<QCheckBox>(line.target, line.words[1], line.words[0].toUtf8().constData());
        // The box is clicked only when its state differs, so its handlers run only on a real
        // change.
        if (box->isChecked() != check)
            box->click();
    }
}

void Driver::choose(const Line& line) {
    const QString& name = line.words[1];
    const int index = number(line.words[2], "an index");
    auto noEntry = [&] {
        return ScriptError("no entry " + std::to_string(index) + " in " + name.toStdString());
    };
    if (auto* menu = qobject_cast<QMenu*>(line.target)) {
        const QList<QAction*> entries = menuEntries(menu);
        // The index counts entries without separators.
        if (index < 0 || index >= entries.size())
            throw noEntry();
        if (!menu->menuAction()->isEnabled() || !entries[index]->isEnabled())
            throw ScriptError("entry " + std::to_string(index) + " of " + name.toStdString() +
                              " is disabled");
        // aboutToShow lets the menu update its entries as it would when it opens. The entries are
        // fetched again afterwards because a handler may have replaced them.
        emit menu->aboutToShow();
        menuEntries(menu)[index]->trigger();
    } else if (auto* combo = qobject_cast<QComboBox*>(line.target)) {
        // -1 clears the choice; activated is sent only for a real entry, as when the user picks
        // one.
        if (index < -1 || index >= combo->count())
            throw noEntry();
        combo->setCurrentIndex(index);
        if (index >= 0)
            emit combo->activated(index);
    } else {
        auto* list = as<QListWidget>(line.target, name, "choose in");
        if (index < -1 || index >= list->count())
            throw noEntry();
        // -1 clears both the selection and the current row.
        if (index < 0) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentRow(index);
        }
    }
}

void Driver::dropdown(const Line& line) {
    auto* combo = as<QComboBox>(line.target, line.words[1], "drop down");
    // The list is opened and closed again, so whatever opening it sets off has run.
    combo->showPopup();
    combo->hidePopup();
}

void Driver::select(const Line& line) {
    auto* area = as<TextArea>(line.target, line.words[1], "select in");
    const int start = number(line.words[2], "START");
    const int length = number(line.words[3], "LENGTH");
    if (start < 0 || length < 0)
        throw ScriptError("START and LENGTH cannot be negative");
    // characterCount counts the final paragraph separator, so end is the last place a cursor can
    // stand. Example: for "abc" the count is 4 and end is 3, so "select 1 10" selects "bc".
    const int end = area->document()->characterCount() - 1;
    QTextCursor cursor(area->document());
    cursor.setPosition(std::min(start, end));
    cursor.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}

void Driver::focus(const Line& line) {
    widget(line.words[1])->setFocus(Qt::OtherFocusReason);
}

void Driver::key(const Line& line) {
    const QString& name = line.words[1];
    // The keys are in portable text, as in "Ctrl+S"; a comma separates the chords of a sequence.
    const QKeySequence keys = QKeySequence::fromString(line.words[2], QKeySequence::PortableText);
    if (keys.isEmpty())
        throw ScriptError("not a key sequence: " + line.words[2].toStdString());
    // A part that does not name a key is refused, as is a sequence that parses as empty.
    for (int i = 0; i < keys.count(); ++i)
        if (keys[i].key() == Qt::Key_unknown)
            throw ScriptError("not a key sequence: " + line.words[2].toStdString());
    // The keys go where the keyboard focus is: NAME's window is the active one, and NAME (but for
    // `window`) has the focus.
    QWidget* receiver = widget(name);
    receiver->window()->activateWindow();
    // The activation is handled before the focus is set, because focus within a window that is not
    // active may not take effect.
    QApplication::processEvents();
    if (name == QLatin1String("window")) {
        // For the window, the keys go to whichever control inside it has the focus; if none has,
        // the window gets them itself.
        if (QWidget* focused = receiver->focusWidget())
            receiver = focused;
    } else {
        receiver->setFocus(Qt::OtherFocusReason);
    }
    QTest::keySequence(receiver, keys);
}

void Driver::drop(const Line& line) {
    QMimeData data;
    const bool file = oneOf(line.words[2], {QLatin1String("file"), QLatin1String("text")},
                            "`drop` takes file PATH or text TEXT") == 0;
    if (file) {
        // A relative path is made absolute against the working folder, as a file manager would
        // offer it.
        const QUrl url = QUrl::fromLocalFile(QFileInfo(line.words[3]).absoluteFilePath());
        data.setUrls({url});
        data.setText(url.toString()); // as file managers offer it
    } else {
        data.setText(line.words[3]);
    }
    dropOn(widget(line.words[1]), data);
}

void Driver::writeSheet(const Line& line) {
    QFile file(line.words[2]);
    // The file is created or emptied first; the sheet is built afterwards and may still throw, as
    // for an unknown name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ScriptError("cannot write the sheet " + line.words[2].toStdString());
    const QByteArray sheet = this->sheet(line.words[1]).toUtf8();
    // A short write counts as a failure.
    if (file.write(sheet) != sheet.size())
        throw ScriptError("cannot write the sheet " + line.words[2].toStdString());
}

void Driver::resize(const Line& line) {
    // The main window, or a window of the editor's own beside it.
    auto* shown = qobject_cast<QWidget*>(line.target);
    // The main window, or any separate window of the editor that has a name.
    if (!shown || !shown->isWindow())
        throw ScriptError("only a window can be resized");
    const int width = number(line.words[2], "a width");
    int height = number(line.words[3], "a height");
    if (width <= 0 || height <= 0)
        throw ScriptError("a window size must be positive");
    if (shown == window_.get()) {
        // The window starts maximized, so it is made normal first and the new size then holds.
        window_->showNormal();
        // The status line stands below the client area, which takes the size asked for.
        const QWidget* status = window_->statusBar();
        height += status->isHidden() ? 0 : status->sizeHint().height();
    }
    shown->resize(width, height);
}

void Driver::scroll(const Line& line) {
    // The values go to the scroll bars, which keep them within their own range.
    QAbstractScrollArea* view = windowView(line.words[1]);
    view->horizontalScrollBar()->setValue(number(line.words[2], "X"));
    view->verticalScrollBar()->setValue(number(line.words[3], "Y"));
}

void Driver::grab(const Line& line) {
    // The picture is of the widget alone, taken from its own drawing; failing to save it throws.
    if (!widget(line.words[1])->grab().save(line.words[2], "PNG"))
        throw ScriptError("cannot write the picture " + line.words[2].toStdString());
}

void Driver::waitForPageChecks() const {
    // Checks every page check window under the main window; the wait ends when none of them is
    // checking any more.
    const auto checking = [this] {
        const auto windows = window_->findChildren<PageCheckWindow*>();
        return std::any_of(windows.begin(), windows.end(),
                           [](const PageCheckWindow* window) { return window->isChecking(); });
    };
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    // The timer wakes the loop every 20 ms, so the deadline is checked even while no other event
    // arrives.
    QTimer awake; // so that the deadline is seen while no event comes
    awake.start(20);
    while (checking()) {
        if (deadline.hasExpired())
            throw ScriptError("the page check did not end within two minutes");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QString Driver::sheet(const QString& topName) const {
    QWidget* top = widget(topName);
    QString rows;
    // Depth first in the order the controls were made; only named controls of the window are listed,
    // each placed within the nearest named control that holds it.
    std::function<void(QWidget*, QWidget*, int)> visit = [&](QWidget* widget, QWidget* holder, int depth) {
        // A control is named when the window finds it by its object name; a widget whose name
        // leads to some other control gets no row.
        const bool named = widget == top || (!widget->objectName().isEmpty() &&
                                             window_->control(widget->objectName()) == widget);
        if (named) {
            const QString name = widget == top ? topName : widget->objectName();
            rows += sheetRow(widget, name, widget == top ? nullptr : holder, depth) + QLatin1Char('\n');
            // Named controls below this one are placed within it and indented one level deeper;
            // unnamed ones pass on the holder and depth they were given.
            holder = widget;
            ++depth;
        }
        // Children are visited in the order they were made, and separate windows are left out with
        // all they hold.
        for (QObject* child : widget->children())
            if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
                visit(childWidget, holder, depth);
    };
    visit(top, nullptr, 0);
    return rows;
}

void Driver::show(const Line& line) {
    const QStringList& words = line.words;
    const Show& value = rowNamed(shows(), words[1], "unknown `show`");
    expectUsage(words, 2, value.usage);
    // Values that read from the window or a control need a started window that has not closed.
    if (value.needs != Needs::Nothing)
        needWindow(QStringLiteral("show ") + words[1]);
    Line shown{words, nullptr};
    if (value.needs == Needs::Control)
        shown.target = control(words[2]);
    const QString printed = (this->*value.run)(shown);
    // Example head: "text Memo1 =", followed by the value when there is one.
    const QString head = words.mid(1).join(QLatin1Char(' ')) + QStringLiteral(" =");
    print(printed.isEmpty() ? head : head + QLatin1Char(' ') + printed);
}

QString Driver::showPreview(const Line& line) {
    switch (oneOf(line.words[2], {QLatin1String("text"), QLatin1String("messages"), QLatin1String("scroll")},
                  "`show preview` takes text, messages or scroll")) {
    case 0:
        return quoted(previewText(*window_));
    case 1:
        return list(previewMessages(*window_));
    default:
        return previewScroll(*window_);
    }
}

QString Driver::showRecord(const Line& line) {
    const QString& what = line.words[1];
    // Reading a record empties it, so each show prints only what has happened since the last one.
    // Any WHAT other than boxes, opened or questions reads dialogs, the only other row that comes
    // here.
    QStringList& record = what == QLatin1String("boxes")       ? platform_.boxes
                          : what == QLatin1String("opened")    ? platform_.opened
                          : what == QLatin1String("questions") ? platform_.questions
                                                               : platform_.dialogs;
    const QString value = list(record);
    record.clear();
    return value;
}

QString Driver::showClipboard(const Line&) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // With no text on the clipboard, or no clipboard data at all, this prints none.
    return data && data->hasText() ? quoted(data->text()) : QStringLiteral("none");
}

QString Driver::showDialog(const Line& line) {
    const bool open = oneOf(line.words[2], {QLatin1String("open"), QLatin1String("save")},
                            "`show dialog` takes open or save") == 0;
    // The state of the window's open or save dialog: the file type chosen last and the dialog's
    // title.
    const FileDialogState& dialog = open ? window_->openDialog() : window_->saveDialog();
    return QStringLiteral("type=%1 title=%2").arg(dialog.selectedType).arg(quoted(dialog.title));
}

// The colours the text area gives parts of line LINE, as "START LENGTH COLOR" items.
QString Driver::showFormats(const Line& line) {
    auto* area = as<TextArea>(line.target, line.words[2], "show the formats of");
    // LINE is a block number counted from 0; a line past the end throws.
    const QTextBlock block = area->document()->findBlockByNumber(number(line.words[3], "LINE"));
    if (!block.isValid())
        throw ScriptError("no line " + line.words[3].toStdString() + " in " + line.words[2].toStdString());
    QStringList items;
    // Only the formats added to the line's layout are listed, each as its start and length within
    // the line and its foreground colour as a number.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        items << QStringLiteral("%1 %2 %3")
                     .arg(range.start)
                     .arg(range.length)
                     .arg(numberFromColour(range.format.foreground().color()));
    return list(items);
}

QString Driver::showText(const Line& line) {
    // A text area gives CR LF line breaks, a line edit its text, and a combo box its current text;
    // any other control throws.
    if (auto* area = qobject_cast<TextArea*>(line.target))
        return quoted(area->text());
    if (auto* edit = qobject_cast<QLineEdit*>(line.target))
        return quoted(edit->text());
    return quoted(as<QComboBox>(line.target, line.words[2], "show the text of")->currentText());
}

QString Driver::showSelection(const Line& line) {
    const QTextCursor cursor =
        as<TextArea>(line.target, line.words[2], "show the selection of")->textCursor();
    // Printed as start and length. Example: a selection from 2 to 7 prints "2 5"; a bare caret at
    // 4 prints "4 0".
    return QStringLiteral("%1 %2")
        .arg(cursor.selectionStart())
        .arg(cursor.selectionEnd() - cursor.selectionStart());
}

QString Driver::showVisible(const Line& line) {
    // Menu items and menus answer through their action, since neither is a placed widget.
    if (auto* item = qobject_cast<QAction*>(line.target))
        return bare(item->isVisible());
    if (auto* menu = qobject_cast<QMenu*>(line.target))
        return bare(menu->menuAction()->isVisible());
    QWidget* shown = widget(line.words[2]);
    // A tab page's visibility is its tab's, as in the sheet.
    if (QTabWidget* pages = pageControlOf(shown))
        return bare(pages->isTabVisible(pages->indexOf(shown)));
    // The control's own flag, whatever its parents show.
    return bare(!shown->isHidden());
}

QString Driver::showChecked(const Line& line) {
    if (auto* item = qobject_cast<QAction*>(line.target))
        return bare(item->isChecked());
    // Only checkable buttons have a mark; any other control throws.
    if (auto* button = qobject_cast<QAbstractButton*>(line.target); button && button->isCheckable())
        return bare(button->isChecked());
    throw ScriptError(line.words[2].toStdString() + " has no check mark");
}

QString Driver::showEnabled(const Line& line) {
    if (auto* item = qobject_cast<QAction*>(line.target))
        return bare(item->isEnabled());
    if (auto* menu = qobject_cast<QMenu*>(line.target))
        return bare(menu->menuAction()->isEnabled());
    // A menu answers through its action; any other control through its widget's disabled
    // attribute.
    return bare(!widget(line.words[2])->testAttribute(Qt::WA_Disabled));
}

QString Driver::showBounds(const Line& line) {
    // Geometry is relative to the direct parent widget, unlike a sheet row, which is relative to
    // the nearest named control.
    const QRect bounds = widget(line.words[2])->geometry();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

QString Driver::showCaption(const Line& line) {
    return quoted(captionOf(line.target));
}

QString Driver::showHint(const Line& line) {
    if (auto* item = qobject_cast<QAction*>(line.target))
        return quoted(item->toolTip() == item->text() ? QString() : item->toolTip());
    return quoted(widget(line.words[2])->toolTip());
}

QString Driver::showColour(const Line& line) {
    QWidget* shown = widget(line.words[2]);
    // The background role is picked by the control's kind, as in the sheet.
    return QString::number(numberFromColour(shown->palette().color(colourRoles(shown).first)));
}

QString Driver::showFont(const Line& line) {
    QWidget* shown = widget(line.words[2]);
    const QFont font = shown->font();
    // Family, point size and text colour, then bold and italic; underline is not printed here.
    QString value =
        quoted(font.family()) + QStringLiteral(" %1 %2")
                                    .arg(font.pointSize())
                                    .arg(numberFromColour(shown->palette().color(colourRoles(shown).second)));
    if (font.bold())
        value += QStringLiteral(" bold");
    if (font.italic())
        value += QStringLiteral(" italic");
    return value;
}

QString Driver::showItems(const Line& line) {
    QStringList items;
    if (auto* menu = qobject_cast<QMenu*>(line.target)) {
        // iconText is the entry's caption without its "&" marks.
        for (QAction* entry : menuEntries(menu))
            items << entry->iconText();
    } else if (auto* combo = qobject_cast<QComboBox*>(line.target)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else {
        auto* listBox = as<QListWidget>(line.target, line.words[2], "show the items of");
        for (int i = 0; i < listBox->count(); ++i)
            items << listBox->item(i)->text();
    }
    return list(items);
}

QString Driver::showIndex(const Line& line) {
    if (auto* combo = qobject_cast<QComboBox*>(line.target))
        return QString::number(combo->currentIndex());
    auto* listBox = as<QListWidget>(line.target, line.words[2], "show the index of");
    const auto selected = listBox->selectedItems();
    // The first selected row, or -1 when nothing is selected, even if a current row is set.
    return QString::number(selected.isEmpty() ? -1 : listBox->row(selected.constFirst()));
}

QString Driver::showScroll(const Line& line) {
    const QAbstractScrollArea* view = windowView(line.words[2]);
    const QScrollBar* across = view->horizontalScrollBar();
    const QScrollBar* down = view->verticalScrollBar();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(across->value())
        .arg(down->value())
        .arg(across->maximum())
        .arg(down->maximum());
}

QString Driver::showCurrent(const Line& line) {
    // Prints the object name of the current page, which is empty for a page that has none.
    return as<QTabWidget>(line.target, line.words[2], "show the current page of")
        ->currentWidget()
        ->objectName();
}

QString Driver::showTitle(const Line&) {
    // As the desktop shows it: the unsaved mark in place of "[*]".
    const QWindow* shown = window_->windowHandle();
    // The native window's title is read when there is one; otherwise the widget's title, "[*]" and
    // all.
    return quoted(shown ? shown->title() : window_->windowTitle());
}

QString Driver::showStatus(const Line&) {
    QStringList texts;
    const QStatusBar* status = window_->statusBar();
    // While keys come fast the line follows a moment later: let it catch up.
    const QDeadlineTimer deadline(std::chrono::seconds(1));
    // The status line is still catching up while any timer inside it is running; the wait lasts at
    // most one second.
    auto catchingUp = [status] {
        const auto timers = status->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(),
                           [](const QTimer* timer) { return timer->isActive(); });
    };
    while (catchingUp() && !deadline.hasExpired())
        QTest::qWait(5);
    // Only direct child labels that would show are listed, in the order they were made; a hidden
    // status line prints an empty list.
    if (!status->isHidden())
        for (const QLabel* label : status->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisibleTo(status))
                texts << label->text();
    return list(texts);
}

QString Driver::showFocus(const Line&) {
    // The named control that has the focus, or holds the part of it that has (a combo box's field).
    for (QWidget* focused = QApplication::focusWidget(); focused; focused = focused->parentWidget()) {
        // Walks up from the focused widget, so a part inside a named control reports that
        // control's name; none means no widget has the focus, or none of its holders is named.
        if (focused == window_.get())
            return QStringLiteral("window");
        if (!focused->objectName().isEmpty() && window_->control(focused->objectName()) == focused)
            return focused->objectName();
    }
    return QStringLiteral("none");
}

} // namespace pagewick::drive
