#include "app/main_window.h"

#include "app/window_regions.h"
#include "document/text_area.h"
#include "settings/set_ini_lines.h"
#include "text/state_folder.h"
#include "ui/kit/scrolled_client_area.h"
#include "ui/kit/widgets.h"
#include "ui/pages/pages.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

namespace pagewick {

namespace {

// The "Parts" menu: each item shows one tab page.
constexpr std::pair<const char*, const char*> kPageJumps[] = {
    {"Help1", "TabSheet1"},          {"About1", "TabSheet2"},   {"Frames1", "TabSheet5"},
    {"DHTML1", "TabSheet4"},         {"JScript1", "TabSheet3"}, {"MouseOver1", "TabSheet6"},
    {"Slidetext1", "TabSheet7"},     {"Divs1", "TabSheet8"},    {"Version1", "TabSheet9"},
    {"RemoteWindow1", "TabSheet10"}, {"HTA1", "TabSheet11"},    {"CopyandPaste1", "TabSheet12"},
};

} // namespace

TForm1::TForm1(Platform& platform) : platform_(platform) {
    buildWindow();
    connectCommands();
    commands_.run([this] { FormCreate(); });
    keepForRecovery();
}

void TForm1::keepForRecovery() {
    recovery_ = std::make_unique<Recovery>(QString::fromStdString(recoveryFolder()), platform_);
    recovery_->watch(
        QStringLiteral("main"), *memo1_,
        [this](RecoveryCopy& copy) {
            const QString& fileName = fileCommands_->fileName();
            copy.title =
                fileName.isEmpty() ? QStringLiteral("a new document") : QFileInfo(fileName).fileName();
            copy.fileName = fileName;
            copy.encoding = fileCommands_->encoding();
            copy.stamp = fileCommands_->stamp();
        },
        [this](const RecoveryCopy& copy) {
            fileCommands_->restore(copy.fileName, copy.encoding, copy.stamp, copy.text);
        });
    for (const auto& page : *pages_)
        page->keepForRecovery(*recovery_);
    commands_.run([this] { recovery_->offerLeftCopies(); });
}

TForm1::~TForm1() {
    clientView().removeEventFilter(this);
}

void TForm1::buildWindow() {
    setWindowTitle(caption());
    setFont(designFont("MS Sans Serif", 8));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, colourFromNumber(colours::kSilver));
    setPalette(silver);

    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(scrolledClientArea(clientArea));
    clientView().installEventFilter(this); // a fitted window follows its room
    buildControls(controls_, clientArea, windowRegions());
    buildMenu();
    resize(647, 467);                            // the design size, until start-up maximizes the window
    selectTabPage(QStringLiteral("TabSheet12")); // the design page, until start-up shows "HTML"

    memo1_ = controls_.get<TextArea>(QStringLiteral("Memo1"));
    memo2_ = controls_.get<TextArea>(QStringLiteral("Memo2"));
    controls_.get<TextArea>(QStringLiteral("Memo12"))->setLineWrapMode(QPlainTextEdit::NoWrap);
    lastTextArea_ = memo1_;

    mainText_ = std::make_unique<MainText>(*memo1_);
    fileCommands_ = std::make_unique<FileCommands>(*mainText_, platform_, dialogs_.open, dialogs_.save);
    pageContext_.reset(new PageContext{controls_, commands_, platform_, *mainText_, *fileCommands_, dialogs_,
                                       store_, layoutCopy_, *clientArea, *this});
    pages_ = std::make_unique<Pages>(*pageContext_);
    showDocumentInTitle();
    // Cut and Copy serve the text area that last had the focus; the snippet editor's text is copied
    // out of it with them.
    for (TextArea* area : {memo1_, memo2_, controls_.get<TextArea>(QStringLiteral("Memo11"))})
        connect(area, &TextArea::focusEntered, this, [this, area] { lastTextArea_ = area; });
    memo1_->installEventFilter(this); // a key typed over the About picture

    // The hidden holders show what the stores hold.
    auto showIn = [this](const char* holder, const SettingsStore& store) {
        controls_.get<TextArea>(QString::fromUtf8(holder))->setText(QString::fromStdString(store.text()));
    };
    store_.onChange([this, showIn] { showIn("Memo6", store_); });
    layoutCopy_.onChange([this, showIn] { showIn("Memo10", layoutCopy_); });
    layoutCopy_.copyLinesFrom(store_);
    showIn("Memo6", store_);
    controls_.get<TextArea>(QStringLiteral("Memo12"))
        ->setText(QString::fromStdString(joinLines(initFile_.text)));
}

void TForm1::showDocumentInTitle() {
    // "page.html[*] — caption" once the document has a file, the mark shown while its text is unsaved.
    auto title = [this] {
        // A "[*]" of the name itself is doubled to be shown as it is.
        const QString name = QFileInfo(fileCommands_->fileName())
                                 .fileName()
                                 .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        setWindowTitle(name.isEmpty() ? caption() : name + QStringLiteral("[*] — ") + caption());
        if (!name.isEmpty())
            setWindowModified(fileCommands_->hasUnsavedText());
    };
    fileCommands_->onDocumentChanged(title);
    connect(memo1_->document(), &QTextDocument::modificationChanged, this, [this] {
        if (!fileCommands_->fileName().isEmpty()) // the caption alone has no place for the mark
            setWindowModified(fileCommands_->hasUnsavedText());
    });
    title();
}

void TForm1::connectCommands() {
    auto onClick = [this](const char* name, void (TForm1::*handler)()) {
        commands_.onClick(QString::fromUtf8(name), [this, handler] { (this->*handler)(); });
    };
    auto onClickDo = [this](const char* name, std::function<void()> handler) {
        commands_.onClick(QString::fromUtf8(name), std::move(handler));
    };

    // File.
    for (const char* name : {"BitBtn6", "New1"})
        onClickDo(name, [this] { fileCommands_->newDocument(); });
    for (const char* name : {"BitBtn1", "Open1"})
        onClickDo(name, [this] { fileCommands_->open(); });
    for (const char* name : {"BitBtn2", "Save1"})
        onClickDo(name, [this] { fileCommands_->save(); });
    onClickDo("SaveAs1", [this] { fileCommands_->saveAs(); });
    onClickDo("Exit1", [this] { close(); });

    // Edit.
    for (const char* name : {"BitBtn3", "Cut1"})
        onClick(name, &TForm1::Cut1Click);
    for (const char* name : {"BitBtn4", "Copy1"})
        onClick(name, &TForm1::Copy1Click);
    for (const char* name : {"BitBtn5", "Paste1"})
        onClickDo(name, [this] { memo1_->paste(); });
    onClickDo("Undo1", [this] { memo1_->undo(); });
    onClickDo("Redo1", [this] { memo1_->redo(); });
    onClickDo("SelectAll1", [this] { memo1_->selectAll(); });

    // Window.
    onClick("BitBtn22", &TForm1::BitBtn22Click);
    for (const char* name : {"Panel6", "Image1"})
        onClickDo(name, [this] { controls_.get<Panel>(QStringLiteral("Panel6"))->hide(); });
    for (const auto& [item, page] : kPageJumps)
        onClickDo(item, [this, page = QString::fromUtf8(page)] { selectTabPage(page); });
    for (const Layout layout : {Layout::Small, Layout::Medium, Layout::Large})
        onClickDo(geometryOf(layout).menuItem, [this, layout] {
            applyLayout(layout);
            rememberFitWindow(false);
        });
    onClickDo(kFitWindowItem, [this] {
        fitWindow();
        rememberFitWindow(true);
    });
}

TextArea& TForm1::selectionArea() const {
    // The shown area that holds a selection; when several hold one, the one that last had the focus.
    TextArea* selected = nullptr;
    for (TextArea* area : {memo1_, memo2_, controls_.get<TextArea>(QStringLiteral("Memo11"))}) {
        if (!area->isVisibleTo(this) && area != memo1_)
            continue;
        if (area->textCursor().hasSelection()) {
            if (selected)
                return *lastTextArea_;
            selected = area;
        }
    }
    return selected ? *selected : *lastTextArea_;
}

void TForm1::Cut1Click() {
    selectionArea().cut();
}

void TForm1::Copy1Click() {
    selectionArea().copy();
}

void TForm1::openFile(const QString& path) {
    commands_.run([this, &path] { fileCommands_->openFile(path); });
}

void TForm1::selectTabPage(const QString& page) {
    controls_.get<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentWidget(controls_.get<QWidget>(page));
}

void TForm1::applyLayout(Layout layout) {
    fitted_.reset();
    arrange(geometryOf(layout), layout);
}

void TForm1::fitWindow() {
    const QSize room = clientView().size();
    fitted_ = fittedGeometry(room.width(), room.height());
    arrange(*fitted_, kFitStoredAs);
}

void TForm1::arrange(const LayoutGeometry& geometry, Layout storedAs) {
    for (const Layout other : {Layout::Small, Layout::Medium, Layout::Large})
        controls_.get<QAction>(QString::fromUtf8(geometryOf(other).menuItem))
            ->setChecked(geometry.menuItem == std::string_view(geometryOf(other).menuItem));
    controls_.get<QAction>(QString::fromUtf8(kFitWindowItem))
        ->setChecked(geometry.menuItem == std::string_view(kFitWindowItem));
    auto* tagToolbar = controls_.get<QWidget>(QStringLiteral("Panel1"));
    tagToolbar->move(geometry.tagToolbarLeft, tagToolbar->y());
    auto* toolbar = controls_.get<QWidget>(QStringLiteral("Panel4"));
    toolbar->resize(geometry.toolbarWidth, toolbar->height());
    auto* tabPages = controls_.get<QWidget>(QStringLiteral("PageControl1"));
    tabPages->move(geometry.tabPagesLeft, tabPages->y());
    memo1_->resize(geometry.textAreaWidth, geometry.textAreaHeight);
    memo2_->resize(geometry.secondTextAreaWidth, geometry.secondTextAreaHeight);
    const std::string name(layoutName(storedAs));
    store_.setLine(setini::kLayout, name);
    layoutCopy_.setLine(setini::kLayout, name);
    controls_.get<QWidget>(QStringLiteral("Panel6"))->move(geometry.aboutLeft, geometry.aboutTop);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown for the first time: the keys the user types go to the text, even over the About picture.
    if (!shownBefore_ && memo1_->isVisibleTo(this))
        memo1_->setFocus(Qt::ActiveWindowFocusReason);
    shownBefore_ = true;
}

void TForm1::refitWindow() {
    const QSize room = clientView().size();
    const LayoutGeometry now = fittedGeometry(room.width(), room.height());
    const LayoutGeometry was = *fitted_;
    if (now == was)
        return;
    fitted_ = now;
    // What the fit placed moves by the change of the fit, so that a nudge of the column stays; a size
    // follows only where it is the fit's own, so that a text area shortened for the second one stays so.
    auto follow = [](int size, int before, int after) { return size == before ? after : size; };
    for (const auto& [region, left] : {std::pair{"Panel1", now.tagToolbarLeft - was.tagToolbarLeft},
                                       std::pair{"PageControl1", now.tabPagesLeft - was.tabPagesLeft}}) {
        auto* column = controls_.get<QWidget>(QString::fromUtf8(region));
        column->move(column->x() + left, column->y());
    }
    auto* toolbar = controls_.get<QWidget>(QStringLiteral("Panel4"));
    toolbar->resize(follow(toolbar->width(), was.toolbarWidth, now.toolbarWidth), toolbar->height());
    memo1_->resize(follow(memo1_->width(), was.textAreaWidth, now.textAreaWidth),
                   follow(memo1_->height(), was.textAreaHeight, now.textAreaHeight));
    memo2_->resize(follow(memo2_->width(), was.secondTextAreaWidth, now.secondTextAreaWidth),
                   follow(memo2_->height(), was.secondTextAreaHeight, now.secondTextAreaHeight));
}

QWidget& TForm1::clientView() const {
    return *static_cast<QAbstractScrollArea*>(centralWidget())->viewport(); // see scrolledClientArea
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (fitted_ && event->type() == QEvent::Resize && watched == &clientView())
        refitWindow();
    // A key typed while the About picture covers the text area puts the picture away and goes on to
    // the text, as does a click on it.
    if (watched == memo1_ && event->type() == QEvent::KeyPress) {
        auto* about = controls_.get<QWidget>(QStringLiteral("Panel6"));
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            break;
        default:
            if (about->isVisible())
                about->hide();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back from another program: a file changed meanwhile is read again. Once the activation has been
    // handled, so that no command is interrupted.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this,
                           [this] { commands_.run([this] { fileCommands_->reloadIfChangedElsewhere(); }); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    commands_.run([&] {
        mayClose = fileCommands_->mayDiscard();
        for (const auto& page : *pages_)
            mayClose = mayClose && page->mayClose();
    });
    if (!mayClose) {
        event->ignore();
        return;
    }
    FormClose();
    recovery_->removeAll(); // a normal close keeps no copies of unsaved text
    event->accept();
}

} // namespace pagewick
