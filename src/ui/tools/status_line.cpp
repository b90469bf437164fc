#include "ui/tools/status_line.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/user_settings.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace pagewick {

namespace {

constexpr char kStatusLineKey[] = "statusLine";
constexpr qint64 kFollowInterval = 100; // milliseconds

// Runs a function whenever the widget is shown or hidden by its own setting.
class WhenShownOrHidden : public QObject {
public:
    WhenShownOrHidden(QWidget& widget, std::function<void()> changed)
        : QObject(&widget), changed_(std::move(changed)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

QString encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8WithBom:
        return QStringLiteral("UTF-8 with BOM");
    case Encoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case Encoding::EightBit:
        break;
    }
    return QStringLiteral("Windows-1252");
}

StatusLine::StatusLine(const PageContext& page) {
    auto* window = qobject_cast<QMainWindow*>(&page.window);
    if (!window)
        throw std::logic_error("the status line belongs to a main window");
    QStatusBar* bar = window->statusBar();
    bar->setSizeGripEnabled(false);
    // Left to right, as `show status` lists them.
    auto label = [bar] {
        auto* shown = new QLabel(bar);
        bar->addWidget(shown);
        return shown;
    };
    QLabel* caret = label();
    QLabel* selected = label();
    // The two that change with every key keep one size, so that a new text is only drawn, never laid out.
    const QFontMetrics metrics(caret->font());
    caret->setFixedSize(metrics.horizontalAdvance(QStringLiteral("Ln 0000000, Col 0000000")),
                        caret->sizeHint().height());
    selected->setFixedSize(metrics.horizontalAdvance(QStringLiteral("000000000 selected")),
                           selected->sizeHint().height());
    QLabel* encoding = label();
    QLabel* lineEnds = label();
    lineEnds->setText(QStringLiteral("CR LF")); // every document is written with them
    selected->hide();

    TextArea& text = page.text.memo();
    auto* pending = new QTimer(bar);
    pending->setSingleShot(true);
    auto* shownAt = new QElapsedTimer; // when the line last changed
    QObject::connect(bar, &QObject::destroyed, [shownAt] { delete shownAt; });
    auto showCaret = [&text, bar, caret, selected, shownAt] {
        if (bar->isHidden())
            return; // nothing to follow while the line is switched off
        shownAt->start();
        const QTextCursor cursor = text.textCursor();
        caret->setText(
            QStringLiteral("Ln %1, Col %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
        const int length = cursor.selectionEnd() - cursor.selectionStart();
        if (length > 0)
            selected->setText(QStringLiteral("%1 selected").arg(length));
        selected->setVisible(length > 0);
    };
    QObject::connect(pending, &QTimer::timeout, bar, showCaret);
    // At once when the caret has been still, else at most every kFollowInterval while keys come fast:
    // drawing the line for every key would cost as much as the typing.
    auto follow = [pending, shownAt] {
        if (!pending->isActive())
            pending->start(shownAt->isValid() ? std::max<qint64>(0, kFollowInterval - shownAt->elapsed())
                                              : 0);
    };
    QObject::connect(&text, &QPlainTextEdit::cursorPositionChanged, bar, follow);
    QObject::connect(&text, &QPlainTextEdit::selectionChanged, bar, follow);

    FileCommands& files = page.files;
    auto showEncoding = [&files, encoding] { encoding->setText(encodingName(files.encoding())); };
    files.onDocumentChanged(showEncoding);
    showEncoding();
    showCaret();

    // Shown while it is switched on and the text it follows is shown (not in the first-run setup).
    auto& item = page.get<QAction>("StatusLine1");
    item.setChecked(UserSettings().value(QString::fromUtf8(kStatusLineKey), true).toBool());
    auto place = [&item, &text, bar, showCaret] {
        bar->setHidden(!item.isChecked() || text.isHidden());
        showCaret();
    };
    new WhenShownOrHidden(text, place);
    place();
    page.onClick("StatusLine1", [&item, place] {
        item.setChecked(!item.isChecked());
        place();
        UserSettings().setValue(QString::fromUtf8(kStatusLineKey), item.isChecked());
    });
}

} // namespace pagewick
