/*
 * Builds the tutorial dialog: a navy title band, a PageBrowser for the current page's body, and
 * Back, Next and Close buttons. showPage is the one path for changing page. It clamps the index,
 * sets the title, passes the page's Spot to the browser before loading the new HTML, and resets
 * which buttons are enabled and which is the default. Each body begins with an img under the
 * "sketch:" scheme, which PageBrowser::loadResource answers by drawing the editor sketch with a
 * transparent gap on its left and below. pageProblems inspects the page currently shown.
 */
#include "tutorial/tutorial_window.h"

#include "tutorial/editor_sketch.h"
#include "tutorial/tutorial_pages.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pagewick::tutorial {

namespace {

// editorSketchHeight turns this width into 120, so with the gap the floated picture is 178 by 130.
constexpr int kSketchWidth = 168;
constexpr int kSketchGap = 10; // clear space left of and below the sketch
const QString kSketchScheme = QStringLiteral("sketch");

// Set as the document's default style sheet in the constructor, so it applies to every page body.
const char* const kBodyStyle = R"(
p { margin-top: 0px; margin-bottom: 7px; }
ol, ul { margin-top: 0px; margin-bottom: 7px; margin-left: 0px; -qt-list-indent: 1; }
li { margin-bottom: 1px; }
code { color: #000080; }
p.code { margin-left: 14px; }
)";

// The page body: serves the sketch of the editor under the "sketch:" scheme.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // showPage calls this before setHtml, so a sketch requested for the new page is drawn with the
    // new spot.
    void setSpot(Spot spot) { spot_ = spot; }

    QVariant loadResource(int type, const QUrl& name) override {
        // The page number in the sketch URL is not used here; the drawing depends only on spot_.
        // Other requests, including ":/qst/" pictures, go to the base class.
        if (type == QTextDocument::ImageResource && name.scheme() == kSketchScheme) {
            const qreal dpr = devicePixelRatioF();
            const QImage sketch = drawEditorSketch(spot_, kSketchWidth, dpr);
            // The gap is added in device pixels. At dpr 1, a 168 by 120 sketch becomes 178 by 130.
            QImage padded(sketch.size() + QSize(qRound(kSketchGap * dpr), qRound(kSketchGap * dpr)),
                          QImage::Format_ARGB32_Premultiplied);
            // The ratio is set before painting, so the painter works in logical units and the
            // offset of kSketchGap matches the width given in bodyHtml at any dpr.
            padded.setDevicePixelRatio(dpr);
            padded.fill(Qt::transparent);
            QPainter painter(&padded);
            painter.drawImage(QPointF(kSketchGap, 0), sketch);
            painter.end();
            return padded;
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    Spot spot_ = Spot::WholeWindow;
};

// A closing tag stays in one piece: a word joiner after "</" keeps the line from breaking there.
QString keepTagsWhole(QString body) {
    // U+2060 is inserted after every escaped "</", so "&lt;/B&gt;" becomes "&lt;/&#8288;B&gt;".
    // Opening tags are left as they are.
    return body.replace(QStringLiteral("&lt;/"), QStringLiteral("&lt;/&#8288;"));
}

// Index 2 gives src "sketch:page3" with width 178 and height 130, followed by the page's body.
QString bodyHtml(int index, const Page& page) {
    // The sketch floats at the top right; its name changes with the page so that no cached
    // picture of another page is shown.
    return QStringLiteral("<img src=\"%1:page%2\" width=\"%3\" height=\"%4\" align=\"right\">%5")
        .arg(kSketchScheme)
        .arg(index + 1)
        .arg(kSketchWidth + kSketchGap)
        .arg(editorSketchHeight(kSketchWidth) + kSketchGap)
        .arg(keepTagsWhole(QString::fromUtf8(page.body)));
}

} // namespace

TutorialWindow::TutorialWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Pagewick Quickstart"));
    setWindowIcon(QIcon(QStringLiteral(":/qst/window_icon.png")));

    title_ = new QLabel(this);
    QFont titleFont = title_->font();
    // The title is drawn at 1.4 times the dialog's point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; padding: 8px 12px; }"));

    auto* browser = new PageBrowser(this);
    // A clicked link leaves the page as it is.
    browser->setOpenLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    // Text must wrap within the width, so pageProblems checks only vertical overflow.
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser->document()->setDefaultStyleSheet(QString::fromUtf8(kBodyStyle));
    browser->document()->setDocumentMargin(12);
    // body_ holds the browser as its base type; showPage casts it back to PageBrowser.
    body_ = browser;

    pageLabel_ = new QLabel(this);
    back_ = new QPushButton(QStringLiteral("Back"), this);
    next_ = new QPushButton(QStringLiteral("Next"), this);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    // The index may step to -1 or past the end, but showPage clamps it.
    connect(back_, &QPushButton::clicked, this, [this] { showPage(index_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(index_ + 1); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 10);
    buttons->addWidget(pageLabel_);
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    buttons->addSpacing(12);
    buttons->addWidget(close_);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title_);
    layout->addWidget(body_, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    // pageProblems measures overflow and title width at this starting size.
    resize(480, 340);
    // Called last, because showPage uses every widget created above.
    showPage(0);
}

int TutorialWindow::pageCount() const {
    return static_cast<int>(pages().size());
}

void TutorialWindow::showPage(int index) {
    // With seven pages, any index is held to the range 0 to 6.
    index_ = std::clamp(index, 0, pageCount() - 1);
    const Page& page = pages()[static_cast<std::size_t>(index_)];
    title_->setText(QString::fromUtf8(page.title));
    static_cast<PageBrowser*>(body_)->setSpot(page.spot);
    // Each page gets a new sketch name, so the browser requests a new picture.
    body_->setHtml(bodyHtml(index_, page));
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(index_ + 1).arg(pageCount()));

    const bool last = index_ == pageCount() - 1;
    back_->setEnabled(index_ > 0);
    next_->setEnabled(!last);
    QPushButton* main = last ? close_ : next_;
    next_->setDefault(!last);
    // On the last page Close becomes the default button, so Enter closes the dialog.
    close_->setDefault(last);
    main->setFocus();
}

QStringList TutorialWindow::pageProblems() const {
    QStringList problems;
    const QString where = QStringLiteral("page %1 (%2): ").arg(index_ + 1).arg(title_->text());
    // A positive maximum means the body is taller than its viewport. The value is current only
    // after layout, which is why checkPages processes events before calling this.
    if (body_->verticalScrollBar()->maximum() > 0) {
        problems << where + QStringLiteral("the body needs %1 more pixels")
                                .arg(body_->verticalScrollBar()->maximum());
    }
    const QMargins margins = title_->contentsMargins();
    // The 24 is the 12-pixel left and right padding from the title's style sheet.
    if (title_->fontMetrics().horizontalAdvance(title_->text()) + 24 + margins.left() + margins.right() >
        title_->width()) {
        problems << where + QStringLiteral("the title is wider than its band");
    }
    // Captures a resource path such as ":/qst/save.png". It searches the raw body, so the
    // generated sketch src is never matched.
    static const QRegularExpression picture(QStringLiteral(R"re(src="(:/[^"]+)")re"));
    const QString body = QString::fromUtf8(pages()[static_cast<std::size_t>(index_)].body);
    for (const QRegularExpressionMatch& match : picture.globalMatch(body)) {
        // QFile::exists also answers for ":/" resource paths.
        if (!QFile::exists(match.captured(1))) {
            problems << where + QStringLiteral("the picture %1 is missing").arg(match.captured(1));
        }
    }
    return problems;
}

} // namespace pagewick::tutorial
