#pragma once

#include "check/check_exchange.h"
#include "ui/tools/page_check_process.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace pagewick {

class Label;
class ListBox;
struct PageContext;

// The findings window: a window of its own beside the main window, never modal, that lists what HTML
// Tidy finds on the page. A check runs in a process of its own (pagewick-check) on a copy of the text, so
// that the main window goes on taking the user's typing and a page Tidy fails on cannot end the editor;
// a new check, or closing the window, cancels the one running (the process is killed). A check that
// fails lists why in place of the findings.
//
// Its controls are built from rows like the main window's and registered by name: the window itself is
// `Form2`, its findings list `ListBox2`, the options `CheckBox20` ("Show warnings") and `ComboBox20`
// (Tidy's HTML versions), "Check again" `Button200` and the summary `Label201`.
class PageCheckWindow : public QWidget {
    Q_OBJECT
public:
    explicit PageCheckWindow(const PageContext& page);
    ~PageCheckWindow() override;

    // Starts checking the text (with its CR LF line ends) as the document's bytes in its encoding, against
    // the HTML version; the list empties and fills again when the check ends.
    void check(const QString& text, Encoding encoding, const std::string& htmlVersion);
    // Cancels the running check, if there is one; the list stays as it is.
    void cancel();
    // From the start of a check until its last row is listed.
    bool isChecking() const;

    // Lists the findings of the last check again, with or without the warnings.
    void setShowWarnings(bool show);
    // The finding a row of the list shows; nothing for the row that says there are none.
    const Finding* findingAt(int row) const;

    // The limits of every check from now on.
    void setLimits(const CheckLimits& limits) { limits_ = limits; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Outcome {
        std::vector<Finding> findings; // in the list's order, the warnings included
        QStringList rows;              // one per finding
    };
    // Takes a check's answer; the answer of a check that has since been cancelled is dropped.
    void receive(std::uint64_t check, CheckAnswer answer);
    void list();
    void listSome();
    void showSummary();

    ListBox* findings_;
    Label* summary_;
    QWidget* againButton_;

    QString checkProgram_;
    CheckLimits limits_;
    std::unique_ptr<PageCheckProcess> running_; // the check whose answer counts, while it runs
    std::uint64_t checks_ = 0;                  // checks started so far; each answer names its check
    std::shared_ptr<const Outcome> last_;       // the outcome listed
    bool showWarnings_ = true;
    std::vector<int> listed_; // the findings the list shows, by their index in the outcome
    int nextRow_ = 0;         // rows are listed a batch at a time, so that the window stays responsive
    QTimer listing_;
    bool placed_ = false; // the window has been placed at its first showing
};

} // namespace pagewick
