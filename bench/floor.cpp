// floor: what the toolkit alone costs. A bare window with one plain-text widget, run from a script like
// pagewick-drive, doing the work the editor does in each benchmark scenario with nothing of the
// editor's own. Each command is followed by one round of event processing, as in pagewick-drive.
//
//   floor SCRIPT
//
// Commands, one a line (TEXT is a bare word or a double-quoted text with \" \\ \r \n \t):
//   start WIDTH HEIGHT   create and show the window; its text area gets this size
//   open PATH            read the file, decode it (UTF-8 when valid, 8-bit otherwise) and show it
//   select POSITION      put the caret at the character position
//   insert TEXT          insert the text at the caret and scroll the caret into view
//   type TEXT            the text as key presses, as pagewick-drive types it
//   save PATH            write the text back with CR LF line ends in the encoding it was read in
//   nowrap               turn line wrapping off
//   markline NUMBER      put "[LineNUMBER]" in front of line NUMBER (counted from 1) and select up to it
//   print PATH           print the text to a PDF file with the widget's own print

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

[[noreturn]] void fail(int line, const QString& what) {
    std::fprintf(stderr, "floor: line %d: %s\n", line, qPrintable(what));
    std::exit(2);
}

// The text after the command word: a bare word, or a quoted text with its escapes resolved.
QString argumentText(const QString& rest, int line) {
    if (!rest.startsWith(QLatin1Char('"')))
        return rest;
    QString text;
    for (qsizetype i = 1; i < rest.size(); ++i) {
        const QChar c = rest[i];
        if (c == QLatin1Char('"'))
            return text;
        if (c != QLatin1Char('\\') || i + 1 == rest.size()) {
            text += c;
            continue;
        }
        const QChar escaped = rest[++i];
        if (escaped == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else if (escaped == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (escaped == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else
            text += escaped;
    }
    fail(line, QStringLiteral("a quoted text is not closed"));
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The same key events as pagewick-drive sends for a text.
void typeText(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
        } else if (c == QLatin1Char('\t')) {
            sendKey(target, Qt::Key_Tab, QStringLiteral("\t"));
        } else {
            sendKey(target, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                    QString(c));
        }
    }
}

class Floor {
public:
    void run(const QString& command, const QString& argument, int line);

private:
    QPlainTextEdit& text(int line) {
        if (!text_)
            fail(line, QStringLiteral("`start` first"));
        return *text_;
    }

    std::unique_ptr<QWidget> window_;
    QPlainTextEdit* text_ = nullptr;
    bool latin1_ = false;
};

void Floor::run(const QString& command, const QString& rest, int line) {
    const QString argument = argumentText(rest, line);
    if (command == QLatin1String("start")) {
        const QStringList size = argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (size.size() != 2)
            fail(line, QStringLiteral("`start` takes WIDTH HEIGHT"));
        window_ = std::make_unique<QWidget>();
        text_ = new QPlainTextEdit(window_.get());
        // The editor's text area as delivered: an 8-point sans serif font, wrapped at the widget's width.
        text_->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setGeometry(8, 24, size[0].toInt(), size[1].toInt());
        window_->showMaximized();
        window_->activateWindow();
        return;
    }
    QPlainTextEdit& area = text(line);
    if (command == QLatin1String("open")) {
        QFile file(argument);
        if (!file.open(QIODevice::ReadOnly))
            fail(line, QStringLiteral("cannot open ") + argument);
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(bytes);
        latin1_ = utf8.hasError();
        if (latin1_)
            decoded = QString::fromLatin1(bytes);
        area.setPlainText(decoded);
    } else if (command == QLatin1String("select")) {
        QTextCursor cursor(area.document());
        cursor.setPosition(std::min(argument.toInt(), area.document()->characterCount() - 1));
        area.setTextCursor(cursor);
    } else if (command == QLatin1String("insert")) {
        QTextCursor cursor = area.textCursor();
        cursor.insertText(argument);
        area.setTextCursor(cursor);
        area.ensureCursorVisible();
    } else if (command == QLatin1String("type")) {
        area.setFocus();
        typeText(&area, argument);
    } else if (command == QLatin1String("save")) {
        QString shown = area.toPlainText();
        shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        QSaveFile file(argument);
        if (!file.open(QIODevice::WriteOnly) || file.write(latin1_ ? shown.toLatin1() : shown.toUtf8()) < 0 ||
            !file.commit())
            fail(line, QStringLiteral("cannot save ") + argument);
    } else if (command == QLatin1String("nowrap")) {
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setLineWrapMode(QPlainTextEdit::NoWrap);
    } else if (command == QLatin1String("markline")) {
        const QTextBlock block = area.document()->findBlockByNumber(argument.toInt() - 1);
        if (block.isValid()) {
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("[Line") + argument + QLatin1Char(']') + block.text());
            area.setTextCursor(cursor);
            area.ensureCursorVisible();
        }
    } else if (command == QLatin1String("print")) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(argument);
        area.print(&printer);
    } else {
        fail(line, QStringLiteral("unknown command ") + command);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor SCRIPT\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QFile script(QString::fromLocal8Bit(argv[1]));
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "floor: cannot read the script %s\n", argv[1]);
        return 2;
    }
    const QStringList lines = QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'));
    Floor floor;
    int number = 0;
    for (const QString& text : lines) {
        ++number;
        const QString line = text.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        floor.run(line.left(blank), blank < 0 ? QString() : line.mid(blank + 1), number);
        QApplication::processEvents();
    }
    return 0;
}
