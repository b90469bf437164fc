#include "document/text_area.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace pagewick {

namespace {

// Characters the text widget keeps for itself: it would turn each into a line break. While a text that
// holds them is in the widget, a noncharacter stands in for each.
constexpr std::pair<char16_t, char16_t> kStandIns[] = {
    {u'\u2029', u'\uFDD2'}, // paragraph separator
    {u'\uFDD0', u'\uFDD3'}, // the widget's frame marks
    {u'\uFDD1', u'\uFDD4'},
};

// The stand-in of a character the widget keeps for itself, or the character a stand-in stands for.
QChar swapped(QChar c, bool toStandIn) {
    for (const auto& [keptByWidget, standIn] : kStandIns) {
        if (toStandIn && c == QChar(keptByWidget))
            return QChar(standIn);
        if (!toStandIn && c == QChar(standIn))
            return QChar(keptByWidget);
    }
    return c;
}

bool isStandIn(QChar c, bool kept) {
    for (const auto& [keptByWidget, standIn] : kStandIns)
        if (c == QChar(kept ? keptByWidget : standIn))
            return true;
    return false;
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c.isSpace();
}

// Line breaks of any kind as `lineBreak`; one pass, for texts of any size.
QString withLineBreaks(QStringView text, QStringView lineBreak) {
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            result += lineBreak;
        } else {
            result += c;
        }
    }
    return result;
}

// Ctrl+Shift+Z and Ctrl+Y, whatever the desktop's own keys for Redo are.
bool isRedoKey(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    return key.matches(QKeySequence::Redo) || pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

} // namespace

QString toParagraphs(QString text) {
    return withLineBreaks(text, u"\n");
}

bool hasLongRun(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = isBlank(c) ? 0 : run + 1;
        if (run >= kLongRun)
            return true;
    }
    return false;
}

QString toCrLf(QString text) {
    return withLineBreaks(text, u"\r\n");
}

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { fitWrapToText(position, added); });
}

void TextArea::fitWrapToText(int position, int length) {
    // Looking for a word boundary takes time that grows with the square of a run without one, so
    // a text that holds a long run (a minified page or script) wraps anywhere.
    if (settingText_ || wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextDocument* text = document();
    for (QTextBlock block = text->findBlock(position);
         block.isValid() && block.position() <= position + length; block = block.next()) {
        if (block.length() > kLongRun && hasLongRun(block.text())) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
    }
}

QString TextArea::text() const {
    return savedText(rawText());
}

TextArea::RawText TextArea::rawText() const {
    return {document()->toRawText(), standIns_};
}

QString savedText(const TextArea::RawText& text) {
    // The widget's own paragraph separators are the line breaks; every other character is the text's.
    const QString& raw = text.raw;
    qsizetype breaks = 0;
    for (const QChar c : raw)
        breaks += c == QChar::ParagraphSeparator ? 1 : 0;
    QString saved;
    saved.reserve(raw.size() + breaks);
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator)
            saved += QLatin1String("\r\n");
        else
            saved += text.standIns ? swapped(c, false) : c;
    }
    return saved;
}

bool TextTaking::takeSome(int ms) {
    const QTextDocument* document = area_->document();
    if (!started_ || document->revision() != revision_) {
        started_ = true;
        revision_ = document->revision();
        raw_.clear();
        next_ = document->begin();
    }
    QElapsedTimer slice;
    slice.start();
    while (next_.isValid() && (ms == 0 || slice.elapsed() < ms)) {
        for (int lines = 0; lines < 512 && next_.isValid(); ++lines) {
            raw_ += next_.text();
            next_ = next_.next();
            if (next_.isValid())
                raw_ += QChar::ParagraphSeparator;
        }
    }
    return !next_.isValid();
}

void TextTaking::restart() {
    started_ = false;
    raw_ = QString();
    next_ = QTextBlock();
}

TextArea::RawText TextTaking::take() {
    TextArea::RawText taken{std::exchange(raw_, QString()), area_->holdsStandIns()};
    restart();
    return taken;
}

void TextArea::showPlace(int line, int column) {
    QTextCursor caret(document());
    const QTextBlock block = document()->findBlockByNumber(std::max(line, 0));
    if (!block.isValid())
        caret.movePosition(QTextCursor::End);
    else
        caret.setPosition(block.position() + std::clamp(column, 0, block.length() - 1));
    setTextCursor(caret);
    ensureCursorVisible();
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TextArea::setText(const QString& text) {
    // One look at the text: does it hold characters the widget keeps for itself, or their stand-ins
    // (then the stand-ins stay and those characters become line breaks), and a run too long to wrap at
    // word boundaries?
    bool kept = false;
    bool standIns = false;
    bool longRun = false;
    qsizetype run = 0;
    for (const QChar c : text) {
        kept = kept || isStandIn(c, true);
        standIns = standIns || isStandIn(c, false);
        run = isBlank(c) ? 0 : run + 1;
        longRun = longRun || run >= kLongRun;
    }
    standIns_ = kept && !standIns;
    setWordWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    settingText_ = true;
    if (standIns_) {
        QString shown;
        shown.reserve(text.size());
        for (const QChar c : text)
            shown += swapped(c, true);
        setPlainText(shown);
    } else {
        // The widget takes CR LF, CR, LF and U+2029 as one line break each.
        setPlainText(text);
    }
    settingText_ = false;
}

QString TextArea::selectedText() const {
    QString text = toCrLf(textCursor().selectedText());
    if (standIns_)
        for (QChar& c : text)
            c = swapped(c, false);
    return text;
}

void TextArea::setZoom(int points) {
    if (points == zoom_)
        return;
    zoom_ = points;
    document()->setDefaultFont(shownFont());
    emit shownFontChanged();
}

QFont TextArea::shownFont() const {
    QFont shown = font();
    if (zoom_ == 0)
        return shown;
    if (shown.pointSizeF() > 0)
        shown.setPointSizeF(std::max(1.0, shown.pointSizeF() + zoom_));
    else
        shown.setPixelSize(std::max(1, shown.pixelSize() + zoom_ * 4 / 3));
    return shown;
}

void TextArea::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event); // the text takes the area's font
    if (event->type() == QEvent::FontChange) {
        if (zoom_ != 0)
            document()->setDefaultFont(shownFont());
        emit shownFontChanged();
    }
}

QTextBlock TextArea::firstShownBlock() const {
    return firstVisibleBlock();
}

QRectF TextArea::shownRect(const QTextBlock& block) const {
    return blockBoundingGeometry(block).translated(contentOffset());
}

bool TextArea::event(QEvent* event) {
    // Undo and Redo keys belong to the text area that has the focus, not to the menu's items.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isRedoKey(*key) || key->matches(QKeySequence::Undo)) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && isRedoKey(*event)) {
        redo();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    // Typing is undone a word at a time: the first character of a word starts a change of its own,
    // to which the characters typed after it are added. So does the first one typed after the text
    // was opened or saved, so that Undo goes back to exactly that text.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() && !isReadOnly() &&
        (!document()->isModified() || (!typed.front().isSpace() && startsWord()))) {
        QTextCursor step(document());
        step.beginEditBlock();
        QPlainTextEdit::keyPressEvent(event);
        step.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextArea::startsWord() const {
    const QTextCursor caret = textCursor();
    if (caret.hasSelection() || caret.position() == 0)
        return true;
    const QChar before = document()->characterAt(caret.position() - 1);
    return before.isSpace() || before == QChar::ParagraphSeparator;
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit focusEntered();
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    insertPlainText(toParagraphs(source->text()));
    ensureCursorVisible();
}

} // namespace pagewick
