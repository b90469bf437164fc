#include "ui/tools/live_preview_window.h"

#include "document/html_syntax.h"
#include "document/main_text.h"
#include "document/text_area.h"
#include "ui/kit/page.h"
#include "ui/kit/widgets.h"

#include <QAction>
#include <QBuffer>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace pagewick {

// One build of the page's bytes on its thread. The window stops waiting for it by clearing the receiver
// under the lock, so that the thread never posts to a window that is gone.
struct PreviewBuild {
    std::mutex delivery;
    LivePreviewWindow* receiver = nullptr; // guarded by delivery
};

namespace {

// The address scheme the preview serves the page and the files beside it at.
constexpr char kPreviewScheme[] = "pagewick-preview";

// A page longer than this (in characters of the text) refreshes only on F5.
constexpr int kLongPage = 5'000'000;
// Typing refreshes the page once it has paused this long.
constexpr int kTypingPause = 300;
// A link or a new window opens outside only this soon after the user's click or key in the page.
constexpr qint64 kAnswerTime = 1000;

constexpr int kWidth = 640;
constexpr int kHeight = 560;
constexpr int kMessagesHeight = 96;

// clang-format off
constexpr ControlDecl kControls[] = {
    rows::label("Label300", "", {0, 0, kWidth, 16},
                "This page is over 5 MB: press F5 in this window to show your changes.").hidden(),
    rows::label("Label304", "", {0, 18, kWidth, kHeight - kMessagesHeight - 20}, "Loading the page...")
        .hidden(),
    rows::listBox("ListBox3", "", {0, kHeight - kMessagesHeight, kWidth, kMessagesHeight}, {})
        .withAccessibleName("Messages"),
};
// clang-format on

QSettings userSettings() {
    return QSettings(QStringLiteral("Pagewick"), QStringLiteral("Pagewick"));
}
const QString kGeometryKey = QStringLiteral("LivePreview/Geometry");

// The Content-Type the saved file would be read with: its type by its name, an HTML page when it has
// none, and the document's encoding.
QByteArray contentType(const QString& fileName, Encoding encoding) {
    QByteArray type = "text/html";
    if (!fileName.isEmpty()) {
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
        if (mime.inherits(QStringLiteral("text/plain")) && !mime.inherits(QStringLiteral("text/html")))
            type = "text/plain";
        if (mime.inherits(QStringLiteral("application/xhtml+xml")))
            type = "application/xhtml+xml";
    }
    switch (encoding) {
    case Encoding::EightBit:
        return type + ";charset=windows-1252";
    case Encoding::Utf16Le:
        return type + ";charset=utf-16le";
    case Encoding::Utf16Be:
        return type + ";charset=utf-16be";
    case Encoding::Utf8:
    case Encoding::Utf8WithBom:
        break;
    }
    return type + ";charset=utf-8";
}

// The script the window puts in every page, in a world of its own: a Ctrl+click on an element names the
// element (its tag name and its index among the elements of that name) in a message marked with the
// token, and goes no further; and the end of the page's reading is told in a message marked the same,
// under a word no element can be named.
QString windowScript(const QString& token) {
    return QStringLiteral(R"((function () {
  document.addEventListener('DOMContentLoaded', function () { console.debug('%1!parsed ' + document.URL); });
  window.addEventListener('click', function (event) {
    if (!event.ctrlKey) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    var element = event.target;
    while (element && element.nodeType !== 1) element = element.parentNode;
    if (!element) return;
    var name = element.localName;
    var index = Array.prototype.indexOf.call(document.getElementsByTagName(name), element);
    console.debug('%1' + name + ' ' + index);
  }, true);
})();)")
        .arg(token);
}

QString quoted(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

// Serves the page at its address and the files beside it: the document's own address gets the text as
// it stands, any other address within the document's folder the file there.
class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void serve(const QString& path, const QByteArray& bytes, const QByteArray& type) {
        path_ = path;
        bytes_ = bytes;
        type_ = type;
        folder_ = QFileInfo(path).absolutePath();
        const QString canonical = QFileInfo(folder_).canonicalFilePath();
        if (!canonical.isEmpty())
            folder_ = canonical;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        if (path == path_) {
            auto* buffer = new QBuffer(job);
            buffer->setData(bytes_);
            job->reply(type_, buffer);
            return;
        }
        // A file of the document's folder or a folder within it; the page's scripts read nothing else.
        const QFileInfo file(path);
        const QString canonical = file.canonicalFilePath();
        if (canonical.isEmpty() || !file.isFile() || !canonical.startsWith(folder_ + QLatin1Char('/'))) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* device = new QFile(canonical, job);
        if (!device->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(canonical, QMimeDatabase::MatchExtension);
        job->reply(mime.name().toUtf8(), device);
    }

private:
    QString path_;
    QByteArray bytes_;
    QByteArray type_;
    QString folder_;
};

// The page in the view: it never leaves the document's address, and it lists its messages.
class PreviewPage : public QWebEnginePage {
public:
    PreviewPage(QWebEngineProfile* profile, LivePreviewWindow& window)
        : QWebEnginePage(profile, &window), window_(window) {
        connect(this, &QWebEnginePage::navigationRequested, this,
                [this](QWebEngineNavigationRequest& request) {
                    const bool ours = request.url().adjusted(QUrl::RemoveFragment) == window_.address_;
                    if (!request.isMainFrame() ||
                        (ours &&
                         request.navigationType() != QWebEngineNavigationRequest::FormSubmittedNavigation)) {
                        request.accept(); // frames, the page's own loads and its links within itself
                        return;
                    }
                    request.reject();
                    window_.pageLeft_ = window_.loading_ != 0;
                    const auto type = request.navigationType();
                    if (type == QWebEngineNavigationRequest::LinkClickedNavigation ||
                        type == QWebEngineNavigationRequest::FormSubmittedNavigation)
                        window_.openOutside(request.url());
                });
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) { window_.openOutside(request.requestedUrl()); });
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override {
        if (message.startsWith(window_.token_)) {
            const QStringList words = message.mid(window_.token_.size()).split(QLatin1Char(' '));
            if (words.size() == 2 && words[0] == QLatin1String("!parsed")) {
                // The page has been read: what is still loading (pictures, say) comes in sight. The script
                // runs in every document the view makes; only the one at the document's address counts.
                if (QUrl(words[1]).adjusted(QUrl::RemoveFragment) == window_.address_)
                    window_.showPage(true);
            } else if (words.size() == 2) {
                window_.showSource(words[0], words[1].toInt());
            }
            return;
        }
        window_.message(line, source, message);
    }

private:
    LivePreviewWindow& window_;
};

namespace {

// Makes the preview's address scheme known to the browser engine; it must come before the first profile.
void registerLivePreviewScheme() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(kPreviewScheme);
    // Addresses like file paths, so that relative references resolve against the document's folder.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace

LivePreviewWindow::LivePreviewWindow(const PageContext& page)
    : LivePreviewPane(&page.window, Qt::Window), page_(page), memo_(page.text.memo()), longPage_(nullptr),
      messages_(nullptr), copy_(memo_) {
    page.buildWindow(*this, "Form3", {kWidth, kHeight}, kControls);
    longPage_ = &page.get<Label>("Label300");
    loadingLine_ = &page.get<Label>("Label304");
    loadingLine_->setAlignment(Qt::AlignCenter);
    messages_ = &page.get<ListBox>("ListBox3");
    messages_->setUniformItemSizes(true);
    createView();

    // The view and the line that stands in its place while a long page loads share one place; the
    // hidden view keeps its size, so that the page is laid out as it will be shown.
    pageSpace_ = new QStackedWidget(this);
    pageSpace_->addWidget(view_);
    pageSpace_->addWidget(loadingLine_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(longPage_);
    layout->addWidget(pageSpace_, 1);
    layout->addWidget(messages_);
    messages_->setFixedHeight(kMessagesHeight);

    auto* refresh = new QAction(this);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    refresh->setShortcutContext(Qt::WindowShortcut);
    addAction(refresh);
    connect(refresh, &QAction::triggered, this, [this] { page_.commands.run([this] { refreshNow(); }); });

    typingPause_.setSingleShot(true);
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    copying_.setInterval(0);
    connect(&copying_, &QTimer::timeout, this, &LivePreviewWindow::copySome);
    lastTyped_.start();
    connect(&typingPause_, &QTimer::timeout, this, [this] {
        // The timer runs from the first key of a run; a key since then moves the refresh on.
        if (const qint64 since = lastTyped_.elapsed(); since < kTypingPause) {
            typingPause_.start(static_cast<int>(kTypingPause - since));
            return;
        }
        if (isVisible() && !isLong())
            build();
    });
    connect(&soon_, &QTimer::timeout, this, [this] {
        if (isVisible() && !isLong())
            build();
    });

    page.onDoubleClick("ListBox3", [this] {
        const auto selected = messages_->selectedItems();
        if (selected.isEmpty())
            return;
        const auto row = static_cast<std::size_t>(messages_->row(selected.constFirst()));
        if (row < messageList_.size() && messageList_[row].line > 0)
            memo_.showPlace(messageList_[row].line - 1, 0);
    });
}

LivePreviewWindow::~LivePreviewWindow() {
    dropBuild();
    // The page goes before its profile.
    delete view_;
    delete webPage_;
}

void LivePreviewWindow::createView() {
    token_ = QStringLiteral("pagewick-source-%1 ")
                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    registerLivePreviewScheme();
    profile_ = new QWebEngineProfile(this); // off the record: the preview keeps nothing on disk
    scheme_ = new PreviewSchemeHandler(profile_);
    profile_->installUrlSchemeHandler(kPreviewScheme, scheme_);
    webPage_ = new PreviewPage(profile_, *this);
    webPage_->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    QWebEngineScript script;
    script.setName(QStringLiteral("pagewick"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(windowScript(token_));
    webPage_->scripts().insert(script);
    connect(webPage_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        // A load that a newer one cut short is no end of the newer one; a load that the page cut short by
        // leaving (which the window refused) is as far as the page gets.
        constexpr int kAborted = -3;
        const auto status = info.status();
        if (status == QWebEngineLoadingInfo::LoadStartedStatus)
            return;
        const bool cutShort =
            status == QWebEngineLoadingInfo::LoadStoppedStatus ||
            (status == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() == kAborted);
        if (!cutShort || pageLeft_)
            loaded();
    });

    // A page that ends its renderer (out of memory, say) shows nothing more until the next refresh.
    connect(webPage_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                message(0, QString(),
                        QStringLiteral("The page ended its browser engine's process; it shows again "
                                       "at the next refresh."));
                loaded();
            });

    view_ = new QWebEngineView(this);
    view_->setPage(webPage_);
    view_->installEventFilter(this);
    page_.controls.add(QStringLiteral("WebView3"), view_);
}

void LivePreviewWindow::open() {
    if (!placed_) {
        placed_ = true;
        // The place and size of the window's inside: the frame around it is the desktop's.
        const QRect kept = userSettings().value(kGeometryKey).toRect();
        if (kept.isValid()) {
            setGeometry(kept);
        } else {
            // At its first showing the window stands at the right of the main window.
            const QRect owner = parentWidget()->frameGeometry();
            move(std::max(owner.left(), owner.right() - width()), owner.top());
        }
    }
    showTitle();
    show();
    raise();
    activateWindow();
    if (shown_ != wanted_ || loading_ == 0)
        build();
}

void LivePreviewWindow::textTyped() {
    // Called at every key: a clock read, and the timer set only at the first key of a run.
    ++wanted_;
    lastTyped_.restart();
    if (soon_.isActive())
        soon_.stop();
    if (!typingPause_.isActive())
        typingPause_.start(kTypingPause);
}

void LivePreviewWindow::documentChanged() {
    ++wanted_;
    showTitle();
    typingPause_.stop();
    soon_.start();
}

void LivePreviewWindow::refreshNow() {
    typingPause_.stop();
    soon_.stop();
    build();
}

bool LivePreviewWindow::isLong() const {
    return memo_.document()->characterCount() > kLongPage;
}

bool LivePreviewWindow::isCurrent() const {
    return isVisible() && shown_ == wanted_ && loading_ == 0 && !copying_.isActive() && !building_ &&
           scripts_ == 0;
}

void LivePreviewWindow::showTitle() {
    const QString name = QFileInfo(page_.files.fileName()).fileName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("Live Preview")
                                  : QStringLiteral("Live Preview \u2014 ") + name);
    longPage_->setVisible(isLong());
}

void LivePreviewWindow::build() {
    dropBuild();
    longPage_->setVisible(isLong());
    // The text is taken a part at a time, so that a long one never holds the window up; line ends and
    // encoding are the thread's work.
    copy_.restart();
    copyFor_ = wanted_;
    copying_.start();
    copySome();
}

void LivePreviewWindow::copySome() {
    if (copyFor_ != wanted_) {
        // The text or the document changed under the copy: take it again from its start.
        copy_.restart();
        copyFor_ = wanted_;
    }
    if (!copy_.takeSome())
        return; // the timer takes the next slice after the window's other work
    copying_.stop();
    startBuild(copy_.take());
}

void LivePreviewWindow::startBuild(TextArea::RawText raw) {
    const Encoding encoding = page_.files.encoding();
    auto run = std::make_shared<PreviewBuild>();
    run->receiver = this;
    const std::uint64_t id = ++builds_;
    buildFor_ = copyFor_;
    std::thread([run, id, raw = std::move(raw), encoding] {
        auto built = std::make_shared<Built>();
        try {
            const QByteArray utf8 = savedText(raw).toUtf8();
            EncodedText encoded = encodeText(
                std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), encoding);
            built->bytes = QByteArray(encoded.bytes.data(), static_cast<qsizetype>(encoded.bytes.size()));
            built->shownText = raw.raw;
        } catch (const std::bad_alloc&) {
            built->bytes = "There is not enough memory to show the page.";
        }
        const std::lock_guard lock(run->delivery);
        if (LivePreviewWindow* window = run->receiver)
            QMetaObject::invokeMethod(
                window, [window, id, built] { window->receive(id, built); }, Qt::QueuedConnection);
    }).detach();
    building_ = std::move(run);
}

void LivePreviewWindow::dropBuild() {
    copying_.stop();
    copy_.restart();
    if (!building_)
        return;
    const std::lock_guard lock(building_->delivery);
    building_->receiver = nullptr;
    building_.reset();
}

void LivePreviewWindow::receive(std::uint64_t build, const std::shared_ptr<Built>& built) {
    if (!building_ || build != builds_)
        return;
    building_.reset();
    const QString fileName = page_.files.fileName();
    const QString path = fileName.isEmpty()
                             ? QDir::current().absoluteFilePath(QStringLiteral("untitled.html"))
                             : QFileInfo(fileName).absoluteFilePath();
    QUrl address;
    address.setScheme(QString::fromUtf8(kPreviewScheme));
    address.setPath(path);
    const std::uint64_t load = ++loads_;
    auto start = [this, address, path, built, load, change = buildFor_,
                  type = contentType(fileName, page_.files.encoding())](const QPointF& scroll) {
        if (load != loads_)
            return; // a newer page is on its way
        keptScroll_ = scroll;
        address_ = address;
        scheme_->serve(path, built->bytes, type);
        shownText_ = built->shownText;
        messageList_.clear();
        messages_->clear();
        loading_ = change;
        pageLeft_ = false;
        // A long page is loaded out of sight: shown, the engine would lay out and draw all that has come
        // so far at every piece of the page that arrives, and take minutes over what it loads in seconds.
        showPage(!isLong());
        webPage_->load(address);
    };
    if (address != address_ || shown_ == 0) {
        start({}); // a page of another file starts at its top
        return;
    }
    // The page keeps its place across refreshes: the page itself knows where it stands.
    ++scripts_;
    webPage_->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"),
                            QWebEngineScript::ApplicationWorld, [this, start](const QVariant& place) {
                                --scripts_;
                                const QVariantList xy = place.toList();
                                start(xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble())
                                                     : QPointF());
                            });
}

void LivePreviewWindow::loaded() {
    if (loading_ == 0)
        return;
    const std::uint64_t shown = loading_;
    if (!keptScroll_.isNull()) {
        ++scripts_;
        const std::uint64_t load = loads_;
        webPage_->runJavaScript(
            QStringLiteral("window.scrollTo(%1, %2)").arg(keptScroll_.x()).arg(keptScroll_.y()),
            QWebEngineScript::ApplicationWorld, [this, load](const QVariant&) {
                --scripts_;
                if (load == loads_)
                    showPage(true); // in its place at once
            });
    } else {
        showPage(true);
    }
    loading_ = 0;
    shown_ = shown;
}

void LivePreviewWindow::showPage(bool shown) {
    pageSpace_->setCurrentWidget(shown ? static_cast<QWidget*>(view_) : loadingLine_);
}

void LivePreviewWindow::message(int line, const QString& source, const QString& text) {
    const bool ours = QUrl(source).adjusted(QUrl::RemoveFragment) == address_;
    Message entry{ours ? line : 0, text};
    QString row = QStringLiteral("Line %1: %2").arg(line).arg(text);
    if (source.isEmpty()) {
        row = text; // the window's own word about the page
    } else if (!ours) {
        const QString name = QFileInfo(QUrl(source).path()).fileName();
        entry.text = QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(text);
        row = entry.text;
    }
    messageList_.push_back(entry);
    messages_->addItem(row);
}

QStringList LivePreviewWindow::messageItems() const {
    QStringList items;
    for (const Message& entry : messageList_)
        items << QString::number(entry.line) + QLatin1Char(' ') + entry.text;
    return items;
}

void LivePreviewWindow::showSource(const QString& tag, int index) {
    const std::u16string_view text(reinterpret_cast<const char16_t*>(shownText_.utf16()),
                                   static_cast<std::size_t>(shownText_.size()));
    const std::u16string_view name(reinterpret_cast<const char16_t*>(tag.utf16()),
                                   static_cast<std::size_t>(tag.size()));
    if (const auto place = startTagPlace(text, name, index))
        memo_.showPlace(place->line, place->column);
}

void LivePreviewWindow::openOutside(const QUrl& url) {
    if (QDateTime::currentMSecsSinceEpoch() - lastInput_ > kAnswerTime)
        return; // the page's own doing, not the user's: a page that leaves at every load opens nothing
    QString target;
    if (url.scheme() == QLatin1String(kPreviewScheme) || url.isLocalFile()) {
        const QString path =
            url.scheme() == QLatin1String(kPreviewScheme) ? url.path(QUrl::FullyDecoded) : url.toLocalFile();
        const QString relative = QDir::current().relativeFilePath(path);
        target = relative.startsWith(QLatin1String("..")) ? path : relative;
    } else if (const QString scheme = url.scheme();
               scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
               scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto")) {
        target = url.toString(QUrl::FullyEncoded);
    } else {
        return; // javascript:, data: and the like are the page's, not the desktop's
    }
    page_.commands.run([this, &target] { page_.platform.shellOpen(target); });
}

void LivePreviewWindow::evaluate(const QString& script, std::function<void(const QVariant&)> done) {
    webPage_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                            [done = std::move(done)](const QVariant& result) { done(result); });
}

void LivePreviewWindow::clickElement(const QString& selector, bool ctrl, std::function<void(bool)> done) {
    lastInput_ = QDateTime::currentMSecsSinceEpoch();
    const QString script =
        QStringLiteral(R"((function () {
  var element = document.querySelector(%1);
  if (!element) return false;
  element.scrollIntoView({block: 'nearest'});
  var box = element.getBoundingClientRect();
  var at = {bubbles: true, cancelable: true, view: window, ctrlKey: %2, button: 0, detail: 1,
            clientX: box.left + box.width / 2, clientY: box.top + box.height / 2};
  element.dispatchEvent(new MouseEvent('mousedown', at));
  element.dispatchEvent(new MouseEvent('mouseup', at));
  element.dispatchEvent(new MouseEvent('click', at));
  return true;
})())")
            .arg(quoted(selector), ctrl ? QStringLiteral("true") : QStringLiteral("false"));
    evaluate(script, [done = std::move(done)](const QVariant& result) { done(result.toBool()); });
}

bool LivePreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // The view draws the page in a child widget that it makes itself: watch it for the user's input.
    if (event->type() == QEvent::ChildAdded && watched == view_) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        lastInput_ = QDateTime::currentMSecsSinceEpoch();
    }
    return QWidget::eventFilter(watched, event);
}

void LivePreviewWindow::closeEvent(QCloseEvent* event) {
    typingPause_.stop();
    soon_.stop();
    QWidget::closeEvent(event);
}

void LivePreviewWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepGeometry();
}

void LivePreviewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    keepGeometry();
}

void LivePreviewWindow::keepGeometry() {
    if (isVisible())
        userSettings().setValue(kGeometryKey, geometry());
}

} // namespace pagewick

// The module's entry point, found by name when the editor loads the module.
extern "C" Q_DECL_EXPORT pagewick::LivePreviewPane*
pagewick_make_live_preview(const pagewick::PageContext& page) {
    return new pagewick::LivePreviewWindow(page);
}
