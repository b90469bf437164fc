#include "ui/tools/line_numbers.h"

#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/user_settings.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace pagewick {

namespace {

constexpr char kLineNumbersKey[] = "lineNumbers";
constexpr int kPadding = 4; // pixels either side of the numbers

// The gutter: a child of the text area in the room the area leaves left of its text.
class Gutter : public QWidget {
public:
    explicit Gutter(TextArea& area) : QWidget(&area), area_(area) {
        connect(&area, &QPlainTextEdit::blockCountChanged, this, [this] { fit(false); });
        connect(&area, &TextArea::shownFontChanged, this, [this] { fit(); });
        connect(&area, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
            if (!isVisible())
                return;
            if (dy != 0)
                scroll(0, dy);
            else if (!withinCaretLine(rect))
                update(0, rect.y(), width(), rect.height());
        });
        area.installEventFilter(this);
    }

    void setShown(bool shown) {
        setVisible(shown);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &area_ && event->type() == QEvent::Resize)
            place();
        return false;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QPalette& colours = area_.palette();
        painter.fillRect(event->rect(), colours.color(QPalette::Base));
        painter.setFont(area_.shownFont());
        painter.setPen(colours.color(QPalette::Text));
        const int lineHeight = QFontMetrics(area_.shownFont()).height();
        const int textWidth = width() - 2 * kPadding;
        for (QTextBlock block = area_.firstShownBlock(); block.isValid(); block = block.next()) {
            const QRectF shown = area_.shownRect(block);
            if (shown.top() > event->rect().bottom())
                break;
            if (!block.isVisible() || shown.bottom() < event->rect().top())
                continue;
            painter.drawText(kPadding, qRound(shown.top()), textWidth, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
    }

private:
    // The gutter as wide as the largest number needs, beside the text.
    // The text area draws the lines that moved and says so (updateRequest); a repaint of all numbers is
    // needed only when the gutter's width or font changed.
    void fit(bool repaint = true) {
        int width = 0;
        if (!isHidden()) {
            const int digits = static_cast<int>(QString::number(std::max(1, area_.blockCount())).size());
            width =
                QFontMetrics(area_.shownFont()).horizontalAdvance(QLatin1Char('9')) * std::max(2, digits) +
                2 * kPadding;
        }
        if (width != area_.leftMargin()) {
            area_.setLeftMargin(width);
            repaint = true;
        }
        place();
        if (repaint)
            update();
    }

    // Whether the text drawn anew lies within the caret's line, which kept its screen lines: typing
    // there moves no number.
    bool withinCaretLine(const QRect& rect) {
        const QTextBlock line = area_.textCursor().block();
        const int screenLines = line.layout() ? line.layout()->lineCount() : 0;
        const bool same = line.blockNumber() == caretLine_ && screenLines == caretScreenLines_;
        caretLine_ = line.blockNumber();
        caretScreenLines_ = screenLines;
        const QRectF shown = area_.shownRect(line);
        return same && rect.top() >= shown.top() - 1 && rect.bottom() <= shown.bottom() + 1;
    }

    void place() {
        const QRect inside = area_.contentsRect();
        setGeometry(inside.left(), inside.top(), area_.leftMargin(), inside.height());
    }

    TextArea& area_;
    int caretLine_ = -1;
    int caretScreenLines_ = -1;
};

} // namespace

LineNumbers::LineNumbers(const PageContext& page) {
    auto* gutter = new Gutter(page.text.memo()); // owned by the text area
    auto& item = page.get<QAction>("LineNumbers1");
    const bool on = UserSettings().value(QString::fromUtf8(kLineNumbersKey), false).toBool();
    item.setChecked(on);
    gutter->setShown(on);
    page.onClick("LineNumbers1", [&item, gutter] {
        item.setChecked(!item.isChecked());
        gutter->setShown(item.isChecked());
        UserSettings().setValue(QString::fromUtf8(kLineNumbersKey), item.isChecked());
    });
}

} // namespace pagewick
