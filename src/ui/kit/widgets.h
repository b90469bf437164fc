#pragma once

// The window's kinds of control: standard Qt widgets with the few events the editor's commands
// hang on (clicks on panels and pictures, double-clicks on fields, the drop-down of a combo box).

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace pagewick {

// A flat or bevelled area that may show a centred caption and reacts to a click.
// A panel that pops up while the window is shown gives the keyboard focus to its first field (or, having
// none, to its confirming button); Enter within it presses the focused button, the button on the
// focused field's row, or its confirming button ("OK", "Ok", "Done"); Escape presses its cancelling one
// ("Cancel", "None").
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaptionAlignment(Qt::Alignment alignment);
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
    Qt::Alignment captionAlignment_ = Qt::AlignCenter;
};

// A label or a picture that reacts to a click.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line field; several fields pick a file on a double-click.
class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void doubleClick() { emit doubleClicked(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A list whose double-click acts on its selected entry; the handler finds out whether there is one.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    void doubleClick() { emit doubleClicked(); }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A combo box that tells when its list drops down.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void droppedDown();
};

} // namespace pagewick
