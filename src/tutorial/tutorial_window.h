#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace pagewick::tutorial {

// The quick-start window: a title band, the page body with a sketch of the editor, and a row
// with "Page n of N", "Back", "Next" and "Close".
class TutorialWindow : public QDialog {
    Q_OBJECT

public:
    explicit TutorialWindow(QWidget* parent = nullptr);

    int pageIndex() const { return index_; }
    int pageCount() const;
    void showPage(int index);

    // What would spoil the page on show: a body that needs scrolling, a title wider than its band,
    // a picture that is not built in. Empty when the page reads well.
    QStringList pageProblems() const;

private:
    QLabel* title_;
    QTextBrowser* body_;
    QLabel* pageLabel_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* close_;
    int index_ = 0;
};

} // namespace pagewick::tutorial
