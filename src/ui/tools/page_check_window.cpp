/*
 * Runs one check at a time and lists its findings. check cancels the last run and starts a
 * PageCheckProcess under a fresh number, and receive keeps an answer only while that number is the
 * latest. The answer becomes an Outcome with every finding and its row text, kept in last_. list
 * puts the indexes the warnings option allows into listed_, and listSome adds their rows a batch
 * per timer tick before the summary. findingAt maps a row back through listed_, so the list box
 * and listed_ must always be refilled together.
 */
#include "ui/tools/page_check_window.h"

#include "platform/platform.h"
#include "ui/kit/page.h"
#include "ui/kit/widgets.h"
#include "ui/tools/page_check_process.h"

#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

namespace pagewick {

namespace {

constexpr char kNoProblems[] = "No problems found.";
// Rows listed at a time: listing a few hundred thousand findings must not hold up the typing.
constexpr int kRowsAtATime = 2000;

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::check("CheckBox20", "", {8, 8, 109, 17}, "Show warnings").checkedAtStart(),
    rows::label("Label200", "", {128, 10, 69, 13}, "HTML version:"),
    rows::listCombo("ComboBox20", "", {200, 6, 105, 21}, {}),
    rows::button("Button200", "", {397, 4, 75, 25}, "Check again"),
    rows::listBox("ListBox2", "", {8, 36, 464, 196}, {}).withAccessibleName("Findings"),
    rows::label("Label201", "", {8, 238, 464, 16}, ""),
};
// clang-format on

constexpr int kWidth = 480;
constexpr int kHeight = 260;
constexpr int kFrameRoom = 48; // the window's title bar and frame, and a desktop's panel below

// counted(1, "error", "errors") gives "1 error", and counted(0, ...) gives "0 errors".
QString counted(std::size_t count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(count == 1 ? one : many);
}

} // namespace

PageCheckWindow::PageCheckWindow(const PageContext& page)
    : QWidget(&page.window, Qt::Window), findings_(nullptr), summary_(nullptr), againButton_(nullptr),
      checkProgram_(page.platform.ownProgram(QString::fromUtf8(kCheckProgram))) {
    setWindowTitle(QStringLiteral("Check page"));
    page.buildWindow(*this, "Form2", {kWidth, kHeight}, kControls);
    findings_ = &page.get<ListBox>("ListBox2");
    summary_ = &page.get<Label>("Label201");
    againButton_ = &page.get<QPushButton>("Button200");
    findings_->setUniformItemSizes(true);
    // An interval of 0 runs the next batch once the event loop has handled what waits, so keys are
    // taken between batches.
    listing_.setInterval(0);
    connect(&listing_, &QTimer::timeout, this, &PageCheckWindow::listSome);
}

PageCheckWindow::~PageCheckWindow() {
    cancel();
}

void PageCheckWindow::check(const QString& text, Encoding encoding, const std::string& htmlVersion) {
    cancel();
    last_.reset();
    listed_.clear();
    findings_->clear();
    summary_->setText(QStringLiteral("Checking the page\u2026"));

    // The callback carries this number so that receive can tell a stale answer from the current
    // one.
    const std::uint64_t id = ++checks_;
    running_ = std::make_unique<PageCheckProcess>(
        checkProgram_, CheckRequest{htmlVersion, encoding, text.toStdString()}, limits_,
        [this, id](CheckAnswer answer) { receive(id, std::move(answer)); });
}

void PageCheckWindow::cancel() {
    listing_.stop();
    if (!running_)
        return;
    running_.reset();
    summary_->setText(QStringLiteral("The check was cancelled."));
}

bool PageCheckWindow::isChecking() const {
    return running_ || listing_.isActive();
}

void PageCheckWindow::receive(std::uint64_t check, CheckAnswer answer) {
    if (!running_ || check != checks_)
        return;                        // a check cancelled after it had answered
    // Clearing running_ first makes isChecking false, and it keeps a later cancel from reporting a
    // cancelled check.
    running_.release()->deleteLater(); // it is calling back
    // A failure leaves last_ empty, so its one row maps to no finding and setShowWarnings does not
    // relist.
    if (answer.failure) {
        findings_->addItem(QStringLiteral("The page could not be checked: ") +
                           QString::fromStdString(*answer.failure) + QLatin1Char('.'));
        summary_->setText(QStringLiteral("The check failed."));
        return;
    }
    auto outcome = std::make_shared<Outcome>();
    outcome->findings = listedFindings(std::move(answer.findings), true);
    outcome->rows.reserve(static_cast<qsizetype>(outcome->findings.size()));
    for (const Finding& finding : outcome->findings)
        outcome->rows << QString::fromStdString(findingRow(finding));
    last_ = std::move(outcome);
    list();
}

void PageCheckWindow::setShowWarnings(bool show) {
    showWarnings_ = show;
    if (last_ && !running_)
        list();
}

const Finding* PageCheckWindow::findingAt(int row) const {
    if (!last_ || row < 0 || static_cast<std::size_t>(row) >= listed_.size())
        return nullptr;
    return &last_->findings[static_cast<std::size_t>(listed_[static_cast<std::size_t>(row)])];
}

void PageCheckWindow::list() {
    listing_.stop();
    findings_->clear();
    listed_.clear();
    // All findings stay in last_. Only the shown indexes go into listed_, so toggling warnings
    // relists without checking again.
    for (std::size_t i = 0; i < last_->findings.size(); ++i)
        if (showWarnings_ || last_->findings[i].level == FindingLevel::Error)
            listed_.push_back(static_cast<int>(i));
    nextRow_ = 0;
    if (listed_.empty()) {
        findings_->addItem(QString::fromUtf8(kNoProblems));
        showSummary();
        return;
    }
    // The first batch goes in at once, and the timer only starts if rows are left. For example,
    // 4500 rows list as 2000 now, then 2000 and 500 on the next two ticks.
    listSome();
    if (static_cast<std::size_t>(nextRow_) < listed_.size())
        listing_.start();
}

void PageCheckWindow::listSome() {
    QStringList rows;
    const auto end = std::min(listed_.size(), static_cast<std::size_t>(nextRow_ + kRowsAtATime));
    for (auto row = static_cast<std::size_t>(nextRow_); row < end; ++row)
        rows << last_->rows[listed_[row]];
    findings_->addItems(rows);
    nextRow_ = static_cast<int>(end);
    if (end == listed_.size()) {
        listing_.stop();
        showSummary();
    }
}

void PageCheckWindow::showSummary() {
    std::size_t errors = 0;
    for (const Finding& finding : last_->findings)
        errors += finding.level == FindingLevel::Error ? 1 : 0;
    const std::size_t warnings = last_->findings.size() - errors;
    QString summary =
        counted(errors, "error", "errors") + QStringLiteral(", ") + counted(warnings, "warning", "warnings");
    if (!showWarnings_ && warnings > 0)
        summary += QStringLiteral(" (not shown)");
    summary_->setText(summary);
}

void PageCheckWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        // At its first showing the window stands across the foot of the main window, where it hides the
        // least of the text; from then on it stays where the user puts it.
        placed_ = true;
        const QRect owner = parentWidget()->frameGeometry();
        // Example: a main window from y 100 to 700 and a window 260 high give y = 700 − 260 − 48 =
        // 392. A main window too short for that is held at its top.
        move(owner.center().x() - width() / 2, std::max(owner.top(), owner.bottom() - height() - kFrameRoom));
    }
    QWidget::showEvent(event);
}

void PageCheckWindow::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void PageCheckWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The list takes what the window gains; the button keeps to the right and the summary to the bottom.
    const int w = width();
    const int h = height();
    // At 480 by 260 the button lands at 480 − 83 = 397, the list at 464 by 196 and the summary at
    // 238, as in kControls.
    againButton_->move(w - 83, againButton_->y());
    findings_->resize(std::max(0, w - 16), std::max(0, h - 64));
    summary_->setGeometry(8, h - 22, std::max(0, w - 16), summary_->height());
}

} // namespace pagewick
