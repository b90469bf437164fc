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
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace pagewick::drive {

namespace {

QString bare(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString list(const QStringList& items) {
    QStringList printed;
    for (const auto& item : items)
        printed << quoted(item);
    return printed.join(QLatin1Char(' '));
}

int number(const QString& word, const char* what) {
    bool ok = false;
    const int value = word.toInt(&ok, 10);
    if (!ok)
        throw ScriptError(std::string(what) + " must be a decimal integer: " + word.toStdString());
    return value;
}

// The page control that holds a tab page, if the widget is one.
QTabWidget* pageControlOf(QWidget* page) {
    for (QWidget* parent = page->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(parent))
            return pages->indexOf(page) >= 0 ? pages : nullptr;
    return nullptr;
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// TEXT as keystrokes: a line break (CR LF, CR or LF) is one Enter press, a tab the Tab key.
void typeText(TextArea* area, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            sendKey(area, Qt::Key_Return, QStringLiteral("\r"));
        } else if (c == QLatin1Char('\t')) {
            sendKey(area, Qt::Key_Tab, QStringLiteral("\t"));
        } else if (c.isHighSurrogate() && i + 1 < text.size()) {
            sendKey(area, Qt::Key_unknown, text.mid(i, 2));
            ++i;
        } else {
            sendKey(area, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                    QString(c));
        }
    }
}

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
        return item->text();
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->title();
    if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        return window->windowTitle();
    if (auto* window = qobject_cast<QWidget*>(control); window && window->isWindow())
        return window->windowTitle();
    if (auto* page = qobject_cast<QWidget*>(control))
        if (QTabWidget* pages = pageControlOf(page))
            return pages->tabText(pages->indexOf(page));
    throw ScriptError("a " + std::string(control->metaObject()->className()) + " has no caption");
}

// The entries of a menu, separators left out.
QList<QAction*> menuEntries(QMenu* menu) {
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            entries.append(action);
    return entries;
}

// Drops the data on the control, at its middle, as the desktop delivers a drop: to the innermost
// widget there that takes drops, which may hand it on to those that hold it.
void dropOn(QWidget* control, const QMimeData& data) {
    QWidget* over = control;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(control))
        over = scrolled->viewport();
    QWidget* target = over;
    while (!target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target->acceptDrops())
        return;
    const QPoint at = over->mapTo(target, over->rect().center());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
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
    if (QTabWidget* pages = pageControlOf(widget))
        return pages->isTabVisible(pages->indexOf(widget));
    return !widget->isHidden();
}

// One control of a sheet: its name, kind, place within the named control that holds it, and what it
// shows at the moment.
QString sheetRow(QWidget* widget, const QString& name, QWidget* holder, int depth) {
    QString kind = QString::fromUtf8(widget->metaObject()->className());
    kind.remove(QStringLiteral("pagewick::"));
    QRect bounds(holder ? widget->mapTo(holder, QPoint(0, 0)) : widget->pos(), widget->size());
    if (QTabWidget* pages = pageControlOf(widget)) {
        // A page that has not shown yet gets its size when it shows: that of the page area.
        const QWidget* area = widget->parentWidget();
        bounds = QRect(area->mapTo(pages, QPoint(0, 0)), area->size());
    }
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
    try {
        if (const QString caption = captionOf(widget); !caption.isEmpty())
            row += QStringLiteral(" caption=") + quoted(caption);
    } catch (const ScriptError&) {
        // a control without a caption
    }
    if (!widget->toolTip().isEmpty())
        row += QStringLiteral(" hint=") + quoted(widget->toolTip());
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
    if (widget->autoFillBackground() || qobject_cast<QLineEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget))
        row += QStringLiteral(" color=%1").arg(numberFromColour(widget->palette().color(background)));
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
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QApplication::setPalette(dark);
}

} // namespace

Driver::Driver() : platform_([this](const std::string& what) { fail(what); }) {}

Driver::~Driver() = default;

void Driver::fail(const std::string& what) const {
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
        ++line_;
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        try {
            execute(splitWords(trimmed));
        } catch (const ScriptError& error) {
            fail(error.what());
        }
        QApplication::processEvents();
    }
    if (const auto unused = platform_.unusedAnswer()) {
        line_ = unused->first;
        fail("the " + unused->second + " answer was never used");
    }
    std::fflush(stdout);
    return 0;
}

QObject* Driver::control(const QString& name) const {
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
    if (name != QLatin1String("window"))
        throw ScriptError("only the window's content scrolls by pixels");
    if (auto* view = qobject_cast<QAbstractScrollArea*>(window_->centralWidget()))
        return view;
    throw ScriptError("the window's content does not scroll");
}

void Driver::needWindow(const QString& command) const {
    if (!window_)
        throw ScriptError("`" + command.toStdString() + "` needs a window: use `start` first");
    if (closed_)
        throw ScriptError("the window has closed; only start, show boxes and show opened may follow");
}

namespace {

template <class T> T* as(QObject* control, const QString& name, const char* command) {
    if (auto* typed = qobject_cast<T*>(control))
        return typed;
    throw ScriptError(std::string("cannot ") + command + " " + name.toStdString() + ", a " +
                      control->metaObject()->className());
}

void expectWords(const QStringList& words, qsizetype count) {
    if (words.size() != count)
        throw ScriptError("`" + words[0].toStdString() + "` takes " + std::to_string(count - 1) +
                          " argument(s)");
}

} // namespace

void Driver::execute(const QStringList& words) {
    const QString& command = words[0];
    auto argument = [&](qsizetype i) {
        if (i >= words.size())
            throw ScriptError("`" + command.toStdString() + "` is missing an argument");
        return words[i];
    };

    // Once the window has closed, the program has ended: only a new start or a look at what it did.
    const bool afterEnd = command == QLatin1String("start") ||
                          (command == QLatin1String("show") && words.size() == 2 &&
                           (words[1] == QLatin1String("boxes") || words[1] == QLatin1String("opened")));
    if (closed_ && !afterEnd)
        throw ScriptError("the window has closed; only start, show boxes and show opened may follow");

    if (command == QLatin1String("start")) {
        expectWords(words, 1);
        window_.reset(); // a window still open ends as if the program were killed
        window_ = std::make_unique<TForm1>(platform_);
        window_->showMaximized();
        window_->activateWindow();
        closed_ = false;
        return;
    }
    if (command == QLatin1String("answer")) {
        const QString kind = argument(1);
        const QString value = argument(2);
        const bool cancel = value == QLatin1String("cancel");
        if (kind == QLatin1String("open") || kind == QLatin1String("save") ||
            kind == QLatin1String("print")) {
            expectWords(words, 3);
            auto& queue = kind == QLatin1String("open")   ? platform_.openAnswers
                          : kind == QLatin1String("save") ? platform_.saveAnswers
                                                          : platform_.printAnswers;
            queue.push_back({cancel ? std::nullopt : std::optional<QString>(value), line_});
        } else if (kind == QLatin1String("color")) {
            expectWords(words, 3);
            platform_.colourAnswers.push_back(
                {cancel ? std::nullopt : std::optional<int>(number(value, "a colour")), line_});
        } else if (kind == QLatin1String("font")) {
            if (cancel) {
                expectWords(words, 3);
                platform_.fontAnswers.push_back({std::nullopt, line_});
                return;
            }
            if (words.size() < 5 || words.size() > 7)
                throw ScriptError("`answer font` takes TEXT SIZE COLOR [bold] [italic]");
            FontChoice font{value, number(words[3], "a font size"), number(words[4], "a colour")};
            for (qsizetype i = 5; i < words.size(); ++i) {
                if (words[i] == QLatin1String("bold") && !font.bold)
                    font.bold = true;
                else if (words[i] == QLatin1String("italic") && !font.italic && (i == words.size() - 1))
                    font.italic = true;
                else
                    throw ScriptError("unknown font style " + words[i].toStdString());
            }
            platform_.fontAnswers.push_back({font, line_});
        } else if (kind == QLatin1String("printsetup")) {
            expectWords(words, 3);
            if (value != QLatin1String("ok") && !cancel)
                throw ScriptError("`answer printsetup` takes ok or cancel");
            platform_.printSetupAnswers.push_back({!cancel, line_});
        } else if (kind == QLatin1String("ask")) {
            expectWords(words, 3);
            UnsavedAnswer answer;
            if (value == QLatin1String("save"))
                answer = UnsavedAnswer::Save;
            else if (value == QLatin1String("discard"))
                answer = UnsavedAnswer::Discard;
            else if (cancel)
                answer = UnsavedAnswer::Cancel;
            else
                throw ScriptError("`answer ask` takes save, discard or cancel");
            platform_.askAnswers.push_back({answer, line_});
        } else {
            throw ScriptError("unknown answer kind " + kind.toStdString());
        }
        return;
    }
    if (command == QLatin1String("desktop")) {
        expectWords(words, 2);
        if (words[1] != QLatin1String("dark"))
            throw ScriptError("`desktop` takes dark");
        darkenDesktop();
        return;
    }
    if (command == QLatin1String("clipboard")) {
        expectWords(words, 2);
        if (words[1] == QLatin1String("none"))
            QApplication::clipboard()->clear();
        else
            QApplication::clipboard()->setText(words[1]);
        return;
    }
    if (command == QLatin1String("show")) {
        show(words);
        return;
    }

    needWindow(command);
    if (command == QLatin1String("close") && words.size() == 2) {
        // A window of the editor's own beside the main window, closed as its close box does.
        auto* shown = as<QWidget>(control(words[1]), words[1], "close");
        if (!shown->isWindow() || shown == window_.get())
            throw ScriptError("cannot close " + words[1].toStdString());
        shown->close();
        return;
    }
    if (command == QLatin1String("close")) {
        expectWords(words, 1);
        closed_ = window_->close();
        return;
    }
    if (command == QLatin1String("wait")) {
        expectWords(words, 2);
        if (words[1] == QLatin1String("preview")) {
            waitForPreview(*window_);
            return;
        }
        if (words[1] != QLatin1String("check"))
            throw ScriptError("`wait` takes check or preview");
        waitForPageChecks();
        return;
    }
    if ((command == QLatin1String("click") || command == QLatin1String("ctrlclick")) && words.size() == 3 &&
        words[1] == QLatin1String("preview")) {
        clickInPreview(*window_, words[2], command == QLatin1String("ctrlclick"));
        return;
    }
    const QString name = argument(1);
    QObject* target = control(name);
    if (command == QLatin1String("click")) {
        expectWords(words, 2);
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->click();
        else if (auto* item = qobject_cast<QAction*>(target))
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
            as<QAbstractButton>(target, name, "click");
    } else if (command == QLatin1String("dblclick")) {
        expectWords(words, 2);
        if (auto* list = qobject_cast<ListBox*>(target))
            list->doubleClick();
        else
            as<LineEdit>(target, name, "double-click")->doubleClick();
    } else if (command == QLatin1String("set")) {
        expectWords(words, 3);
        const QString text = words[2];
        if (auto* edit = qobject_cast<QLineEdit*>(target)) {
            edit->selectAll();
            edit->insert(text);
        } else if (auto* area = qobject_cast<TextArea*>(target)) {
            QTextCursor cursor(area->document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(toParagraphs(text));
            area->setTextCursor(cursor);
        } else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->isEditable()) {
            combo->setEditText(text);
        } else {
            throw ScriptError("cannot set the text of " + name.toStdString());
        }
    } else if (command == QLatin1String("type")) {
        expectWords(words, 3);
        auto* area = as<TextArea>(target, name, "type into");
        area->setFocus();
        typeText(area, words[2]);
    } else if (command == QLatin1String("check") || command == QLatin1String("uncheck")) {
        expectWords(words, 2);
        const bool check = command == QLatin1String("check");
        if (auto* radio = qobject_cast<QRadioButton*>(target)) {
            if (check && !radio->isChecked()) {
                radio->click();
            } else if (!check && radio->isChecked()) {
                radio->setAutoExclusive(false);
                radio->setChecked(false);
                radio->setAutoExclusive(true);
            }
        } else {
            auto* box = as<QCheckBox>(target, name, command.toUtf8().constData());
            if (box->isChecked() != check)
                box->click();
        }
    } else if (command == QLatin1String("choose")) {
        expectWords(words, 3);
        const int index = number(words[2], "an index");
        if (auto* menu = qobject_cast<QMenu*>(target)) {
            const QList<QAction*> entries = menuEntries(menu);
            if (index < 0 || index >= entries.size())
                throw ScriptError("no entry " + std::to_string(index) + " in " + name.toStdString());
            if (!menu->menuAction()->isEnabled() || !entries[index]->isEnabled())
                throw ScriptError("entry " + std::to_string(index) + " of " + name.toStdString() +
                                  " is disabled");
            emit menu->aboutToShow();
            menuEntries(menu)[index]->trigger();
        } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
            if (index < -1 || index >= combo->count())
                throw ScriptError("no entry " + std::to_string(index) + " in " + name.toStdString());
            combo->setCurrentIndex(index);
            if (index >= 0)
                emit combo->activated(index);
        } else {
            auto* list = as<QListWidget>(target, name, "choose in");
            if (index < -1 || index >= list->count())
                throw ScriptError("no entry " + std::to_string(index) + " in " + name.toStdString());
            if (index < 0) {
                list->clearSelection();
                list->setCurrentRow(-1);
            } else {
                list->setCurrentRow(index);
            }
        }
    } else if (command == QLatin1String("dropdown")) {
        expectWords(words, 2);
        auto* combo = as<QComboBox>(target, name, "drop down");
        combo->showPopup();
        combo->hidePopup();
    } else if (command == QLatin1String("select")) {
        expectWords(words, 4);
        auto* area = as<TextArea>(target, name, "select in");
        const int start = number(words[2], "START");
        const int length = number(words[3], "LENGTH");
        if (start < 0 || length < 0)
            throw ScriptError("START and LENGTH cannot be negative");
        const int end = area->document()->characterCount() - 1;
        QTextCursor cursor(area->document());
        cursor.setPosition(std::min(start, end));
        cursor.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    } else if (command == QLatin1String("focus")) {
        expectWords(words, 2);
        widget(name)->setFocus(Qt::OtherFocusReason);
    } else if (command == QLatin1String("key")) {
        expectWords(words, 3);
        const QKeySequence keys = QKeySequence::fromString(words[2], QKeySequence::PortableText);
        if (keys.isEmpty())
            throw ScriptError("not a key sequence: " + words[2].toStdString());
        for (int i = 0; i < keys.count(); ++i)
            if (keys[i].key() == Qt::Key_unknown)
                throw ScriptError("not a key sequence: " + words[2].toStdString());
        // The keys go where the keyboard focus is: NAME's window is the active one, and NAME (but for
        // `window`) has the focus.
        QWidget* receiver = widget(name);
        receiver->window()->activateWindow();
        QApplication::processEvents();
        if (name == QLatin1String("window")) {
            if (QWidget* focused = receiver->focusWidget())
                receiver = focused;
        } else {
            receiver->setFocus(Qt::OtherFocusReason);
        }
        QTest::keySequence(receiver, keys);
    } else if (command == QLatin1String("drop")) {
        expectWords(words, 4);
        QMimeData data;
        if (words[2] == QLatin1String("file")) {
            const QUrl file = QUrl::fromLocalFile(QFileInfo(words[3]).absoluteFilePath());
            data.setUrls({file});
            data.setText(file.toString()); // as file managers offer it
        } else if (words[2] == QLatin1String("text")) {
            data.setText(words[3]);
        } else {
            throw ScriptError("`drop` takes file PATH or text TEXT");
        }
        dropOn(widget(name), data);
    } else if (command == QLatin1String("sheet")) {
        expectWords(words, 3);
        QFile file(words[2]);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ScriptError("cannot write the sheet " + words[2].toStdString());
        const QByteArray sheet = this->sheet(name).toUtf8();
        if (file.write(sheet) != sheet.size())
            throw ScriptError("cannot write the sheet " + words[2].toStdString());
    } else if (command == QLatin1String("resize")) {
        expectWords(words, 4);
        if (target != window_.get())
            throw ScriptError("only the window can be resized");
        const int width = number(words[2], "a width");
        const int height = number(words[3], "a height");
        if (width <= 0 || height <= 0)
            throw ScriptError("a window size must be positive");
        window_->showNormal();
        window_->resize(width, height);
    } else if (command == QLatin1String("scroll")) {
        expectWords(words, 4);
        QAbstractScrollArea* view = windowView(name);
        view->horizontalScrollBar()->setValue(number(words[2], "X"));
        view->verticalScrollBar()->setValue(number(words[3], "Y"));
    } else if (command == QLatin1String("grab")) {
        expectWords(words, 3);
        QWidget* shown = widget(name);
        if (!shown->grab().save(words[2], "PNG"))
            throw ScriptError("cannot write the picture " + words[2].toStdString());
    } else {
        throw ScriptError("unknown command " + command.toStdString());
    }
}

void Driver::waitForPageChecks() const {
    const auto checking = [this] {
        const auto windows = window_->findChildren<PageCheckWindow*>();
        return std::any_of(windows.begin(), windows.end(),
                           [](const PageCheckWindow* window) { return window->isChecking(); });
    };
    const QDeadlineTimer deadline(std::chrono::minutes(2));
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
        const bool named = widget == top || (!widget->objectName().isEmpty() &&
                                             window_->control(widget->objectName()) == widget);
        if (named) {
            const QString name = widget == top ? topName : widget->objectName();
            rows += sheetRow(widget, name, widget == top ? nullptr : holder, depth) + QLatin1Char('\n');
            holder = widget;
            ++depth;
        }
        for (QObject* child : widget->children())
            if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
                visit(childWidget, holder, depth);
    };
    visit(top, nullptr, 0);
    return rows;
}

void Driver::show(const QStringList& words) {
    if (words.size() < 2)
        throw ScriptError("`show` needs what to show");
    const QString what = words[1];
    const QString head = words.mid(1).join(QLatin1Char(' ')) + QStringLiteral(" =");
    auto result = [&](const QString& value) {
        print(value.isEmpty() ? head : head + QLatin1Char(' ') + value);
    };

    if (what == QLatin1String("boxes") || what == QLatin1String("opened") ||
        what == QLatin1String("dialogs")) {
        expectWords(words, 2);
        QStringList& record = what == QLatin1String("boxes")    ? platform_.boxes
                              : what == QLatin1String("opened") ? platform_.opened
                                                                : platform_.dialogs;
        result(list(record));
        record.clear();
        return;
    }
    if (what == QLatin1String("clipboard")) {
        expectWords(words, 2);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        result(data && data->hasText() ? quoted(data->text()) : QStringLiteral("none"));
        return;
    }
    needWindow(QStringLiteral("show ") + what);
    if (what == QLatin1String("preview")) {
        expectWords(words, 3);
        const QString part = words[2];
        if (part == QLatin1String("text"))
            result(quoted(previewText(*window_)));
        else if (part == QLatin1String("messages"))
            result(list(previewMessages(*window_)));
        else if (part == QLatin1String("scroll"))
            result(previewScroll(*window_));
        else
            throw ScriptError("`show preview` takes text, messages or scroll");
        return;
    }
    if (what == QLatin1String("dialog")) {
        expectWords(words, 3);
        const QString kind = words[2];
        if (kind != QLatin1String("open") && kind != QLatin1String("save"))
            throw ScriptError("`show dialog` takes open or save");
        const FileDialogState& dialog =
            kind == QLatin1String("open") ? window_->openDialog() : window_->saveDialog();
        result(QStringLiteral("type=%1 title=%2").arg(dialog.selectedType).arg(quoted(dialog.title)));
        return;
    }
    if (what == QLatin1String("formats")) {
        // The colours the text area gives parts of line LINE, as "START LENGTH COLOR" items.
        expectWords(words, 4);
        auto* area = as<TextArea>(control(words[2]), words[2], "show the formats of");
        const QTextBlock block = area->document()->findBlockByNumber(number(words[3], "LINE"));
        if (!block.isValid())
            throw ScriptError("no line " + words[3].toStdString() + " in " + words[2].toStdString());
        QStringList items;
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            items << QStringLiteral("%1 %2 %3")
                         .arg(range.start)
                         .arg(range.length)
                         .arg(numberFromColour(range.format.foreground().color()));
        result(list(items));
        return;
    }
    expectWords(words, 3);
    const QString name = words[2];
    QObject* target = control(name);

    if (what == QLatin1String("text")) {
        if (auto* area = qobject_cast<TextArea*>(target))
            result(quoted(area->text()));
        else if (auto* edit = qobject_cast<QLineEdit*>(target))
            result(quoted(edit->text()));
        else
            result(quoted(as<QComboBox>(target, name, "show the text of")->currentText()));
    } else if (what == QLatin1String("selection")) {
        const QTextCursor cursor = as<TextArea>(target, name, "show the selection of")->textCursor();
        result(QStringLiteral("%1 %2")
                   .arg(cursor.selectionStart())
                   .arg(cursor.selectionEnd() - cursor.selectionStart()));
    } else if (what == QLatin1String("visible")) {
        if (auto* item = qobject_cast<QAction*>(target))
            result(bare(item->isVisible()));
        else if (auto* menu = qobject_cast<QMenu*>(target))
            result(bare(menu->menuAction()->isVisible()));
        else if (QWidget* shown = widget(name); QTabWidget* pages = pageControlOf(shown))
            result(bare(pages->isTabVisible(pages->indexOf(shown))));
        else
            result(bare(!shown->isHidden()));
    } else if (what == QLatin1String("checked")) {
        if (auto* item = qobject_cast<QAction*>(target))
            result(bare(item->isChecked()));
        else if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isCheckable())
            result(bare(button->isChecked()));
        else
            throw ScriptError(name.toStdString() + " has no check mark");
    } else if (what == QLatin1String("enabled")) {
        if (auto* item = qobject_cast<QAction*>(target))
            result(bare(item->isEnabled()));
        else if (auto* menu = qobject_cast<QMenu*>(target))
            result(bare(menu->menuAction()->isEnabled()));
        else
            result(bare(!widget(name)->testAttribute(Qt::WA_Disabled)));
    } else if (what == QLatin1String("bounds")) {
        const QRect bounds = widget(name)->geometry();
        result(QStringLiteral("%1 %2 %3 %4")
                   .arg(bounds.x())
                   .arg(bounds.y())
                   .arg(bounds.width())
                   .arg(bounds.height()));
    } else if (what == QLatin1String("caption")) {
        result(quoted(captionOf(target)));
    } else if (what == QLatin1String("hint")) {
        if (auto* item = qobject_cast<QAction*>(target))
            result(quoted(item->toolTip() == item->text() ? QString() : item->toolTip()));
        else
            result(quoted(widget(name)->toolTip()));
    } else if (what == QLatin1String("color")) {
        QWidget* shown = widget(name);
        result(QString::number(numberFromColour(shown->palette().color(colourRoles(shown).first))));
    } else if (what == QLatin1String("font")) {
        QWidget* shown = widget(name);
        const QFont font = shown->font();
        QString value = quoted(font.family()) +
                        QStringLiteral(" %1 %2")
                            .arg(font.pointSize())
                            .arg(numberFromColour(shown->palette().color(colourRoles(shown).second)));
        if (font.bold())
            value += QStringLiteral(" bold");
        if (font.italic())
            value += QStringLiteral(" italic");
        result(value);
    } else if (what == QLatin1String("items")) {
        QStringList items;
        if (auto* menu = qobject_cast<QMenu*>(target)) {
            for (QAction* entry : menuEntries(menu))
                items << entry->iconText();
        } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        } else {
            auto* listBox = as<QListWidget>(target, name, "show the items of");
            for (int i = 0; i < listBox->count(); ++i)
                items << listBox->item(i)->text();
        }
        result(list(items));
    } else if (what == QLatin1String("index")) {
        if (auto* combo = qobject_cast<QComboBox*>(target)) {
            result(QString::number(combo->currentIndex()));
        } else {
            auto* listBox = as<QListWidget>(target, name, "show the index of");
            const auto selected = listBox->selectedItems();
            result(QString::number(selected.isEmpty() ? -1 : listBox->row(selected.constFirst())));
        }
    } else if (what == QLatin1String("scroll")) {
        const QAbstractScrollArea* view = windowView(name);
        const QScrollBar* across = view->horizontalScrollBar();
        const QScrollBar* down = view->verticalScrollBar();
        result(QStringLiteral("%1 %2 %3 %4")
                   .arg(across->value())
                   .arg(down->value())
                   .arg(across->maximum())
                   .arg(down->maximum()));
    } else if (what == QLatin1String("current")) {
        result(as<QTabWidget>(target, name, "show the current page of")->currentWidget()->objectName());
    } else {
        throw ScriptError("unknown `show " + what.toStdString() + "`");
    }
}

} // namespace pagewick::drive
