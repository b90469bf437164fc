#pragma once

#include "document/text_area.h"
#include "text/codec.h"
#include "ui/tools/live_preview_pane.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;
class QVariant;
class QWebEngineProfile;
class QWebEngineView;

namespace pagewick {

class Label;
class ListBox;
struct PageContext;
struct PreviewBuild;
class PreviewPage;
class PreviewSchemeHandler;

// The live preview: a window of its own beside the main window, never modal, that shows the main text
// as a browser draws it. The text is served as it stands, encoded as the saved file would be, at an
// address in the document's folder, so that the pictures, style sheets and scripts beside the page load.
//
// Turning the text into the page's bytes runs on a thread of its own, on a copy taken in one step, so that
// the main window goes on taking the user's typing; a newer refresh drops the one under way.
//
// Its controls are registered by name: the window itself is `Form3`, the page's view `WebView3`, the
// line that says a long page waits for F5 `Label300`, the line that stands in the page's place while a
// long page loads `Label304` and the page's messages `ListBox3`.
class LivePreviewWindow : public LivePreviewPane {
    Q_OBJECT
public:
    explicit LivePreviewWindow(const PageContext& page);
    ~LivePreviewWindow() override;

    void open() override;
    void textTyped() override;
    void documentChanged() override;
    void refreshNow() override;
    bool isCurrent() const override;
    QStringList messageItems() const override;
    void evaluate(const QString& script, std::function<void(const QVariant&)> done) override;
    void clickElement(const QString& selector, bool ctrl, std::function<void(bool)> done) override;

    // Receives a built page on the window's thread; a build that has since been dropped is ignored.
    struct Built {
        QByteArray bytes;
        QString shownText; // the raw text the bytes were made from, for finding a tag's line
    };
    void receive(std::uint64_t build, const std::shared_ptr<Built>& built);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PreviewPage;

    void createView();
    void build();
    void copySome();
    void startBuild(TextArea::RawText raw);
    void dropBuild();
    void loaded();
    void showTitle();
    // Shows the page, or the line that says it is loading in its place.
    void showPage(bool shown);
    bool isLong() const;
    void keepGeometry();
    void message(int line, const QString& source, const QString& text);
    void showSource(const QString& tag, int index);
    // Links, sent forms and new windows go to the desktop's browser, only in answer to the user.
    void openOutside(const QUrl& url);

    const PageContext& page_;
    TextArea& memo_;
    Label* longPage_;
    Label* loadingLine_ = nullptr;
    QStackedWidget* pageSpace_ = nullptr;
    ListBox* messages_;
    QWebEngineProfile* profile_ = nullptr;
    PreviewSchemeHandler* scheme_ = nullptr;
    PreviewPage* webPage_ = nullptr;
    QWebEngineView* view_ = nullptr;

    QTimer typingPause_;
    QElapsedTimer lastTyped_;
    QTimer soon_;
    QTimer copying_; // takes the text a slice at a time while it runs
    TextTaking copy_;
    std::uint64_t copyFor_ = 0; // the change the copy is of
    std::uint64_t wanted_ = 1;  // counts the changes of the text and the document, from 1
    std::uint64_t shown_ = 0;   // the change whose text the page shows, once loaded
    std::uint64_t loading_ = 0; // the change whose text is loading, 0 when none
    std::uint64_t loads_ = 0;   // pages handed to the view so far; only the last one counts
    bool pageLeft_ = false;     // the page tried to leave while it loaded, which ends its load
    std::shared_ptr<PreviewBuild> building_;
    std::uint64_t builds_ = 0;
    std::uint64_t buildFor_ = 0; // the change the running build is for
    QString shownText_;
    QUrl address_;
    QPointF keptScroll_;
    int scripts_ = 0;             // scripts run on the page whose results have not come back
    qint64 lastInput_ = -1000000; // when the user last pressed a key or a button in the page, in ms
    QString token_;               // marks the messages of the window's own script in the page
    struct Message {
        int line;
        QString text;
    };
    std::vector<Message> messageList_;
    bool placed_ = false;
};

} // namespace pagewick
