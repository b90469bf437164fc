#include "ui/kit/widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <span>

namespace pagewick {

namespace {

// The captions of a pop-up panel's confirming and cancelling buttons. A closing button that would drop
// what was typed (the snippet editor's "Close") is left to the mouse.
constexpr const char* kConfirmCaptions[] = {"OK", "Ok", "Done"};
constexpr const char* kCancelCaptions[] = {"Cancel", "None"};

bool isField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QListWidget*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool usable(const QWidget* widget, const QWidget* panel) {
    return widget->isVisibleTo(panel) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The panel's own shown button with one of the captions.
QAbstractButton* buttonCaptioned(const QWidget* panel, std::span<const char* const> captions) {
    for (auto* button : panel->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(panel) && button->isEnabled())
            for (const char* caption : captions)
                if (button->text() == QLatin1String(caption))
                    return button;
    return nullptr;
}

// The shown button that stands on the field's row, as "LI/DT" beside its item or "Find line number:"
// before its number.
QAbstractButton* buttonBeside(const QWidget* panel, const QWidget* field) {
    if (field->parentWidget() != panel)
        return nullptr;
    for (auto* button : panel->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(panel) && button->isEnabled() && button->y() == field->y())
            return button;
    return nullptr;
}

} // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment) {
    captionAlignment_ = alignment;
    update();
}

bool Panel::event(QEvent* event) {
    // Shown by a command while the window is up, not with the window at start.
    if (event->type() == QEvent::ShowToParent && window()->isVisible()) {
        QWidget* first = nullptr;
        for (auto* child : findChildren<QWidget*>())
            if (isField(child) && usable(child, this)) {
                first = child;
                break;
            }
        if (!first)
            first = buttonCaptioned(this, kConfirmCaptions);
        if (first)
            first->setFocus(Qt::PopupFocusReason);
    }
    return QFrame::event(event);
}

void Panel::keyPressEvent(QKeyEvent* event) {
    // Keys that the control with the focus left alone come here.
    const int key = event->key();
    QAbstractButton* target = nullptr;
    if (event->modifiers() & ~Qt::KeypadModifier) {
        // Enter and Escape with modifiers belong to someone else
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && isAncestorOf(focused)) {
            target = qobject_cast<QAbstractButton*>(focused);
            if (!target)
                target = buttonBeside(this, focused);
        }
        if (!target)
            target = buttonCaptioned(this, kConfirmCaptions);
    } else if (key == Qt::Key_Escape) {
        target = buttonCaptioned(this, kCancelCaptions);
    }
    if (!target) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    target->click();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect().adjusted(2, 2, -2, -2), int(captionAlignment_), caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void ComboBox::showPopup() {
    emit droppedDown();
    QComboBox::showPopup();
}

} // namespace pagewick
