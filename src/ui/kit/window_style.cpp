#include "ui/kit/window_style.h"

#include "ui/kit/controls.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QMainWindow>
#include <QStyle>
#include <QStyleFactory>

namespace pagewick {

namespace {

constexpr int kWindowIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The colours of the design, as colour numbers.
constexpr int kFace = colours::kSilver;
constexpr int kLightEdge = 0xDFDFDF;
constexpr int kMidEdge = 0xA0A0A0;
constexpr int kShadowEdge = colours::kGrey;
constexpr int kDarkShadow = 0x404040;
constexpr int kHighlight = colours::kNavy;
constexpr int kDisabledText = colours::kGrey;
constexpr int kToolTip = 0xE1FFFF;
constexpr int kVisitedLink = 0x800080;

// The main window a widget belongs to in look: its own window, or for a pop-up (a drop-down list, a
// menu, a tooltip) the window of the control it drops from. Dialogs belong to none.
QMainWindow* mainWindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    while ((window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) &&
           window->parentWidget())
        window = window->parentWidget()->window();
    return qobject_cast<QMainWindow*>(window);
}

// Dresses each widget of a main window as it is polished, just before it first shows.
class MainWindowDresser : public QObject {
public:
    explicit MainWindowDresser(QObject* parent)
        : QObject(parent), style_(QStyleFactory::create(QStringLiteral("Fusion"))) {
        style_->setParent(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            dress(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void dress(QWidget* widget) {
        if (!mainWindowOf(widget))
            return;
        // The window and its pop-ups carry the palette; the controls inside inherit it.
        if (widget->isWindow())
            widget->setPalette(designPalette());
        if (widget->style() != style_)
            widget->setStyle(style_);
    }

    QStyle* style_;
};

} // namespace

QPalette designPalette() {
    QPalette palette(colourFromNumber(kFace), colourFromNumber(kFace));
    auto set = [&palette](QPalette::ColorRole role, int colour) {
        palette.setColor(role, colourFromNumber(colour));
    };
    set(QPalette::Window, kFace);
    set(QPalette::Button, kFace);
    set(QPalette::Base, colours::kWhite);
    set(QPalette::AlternateBase, kLightEdge);
    set(QPalette::WindowText, colours::kBlack);
    set(QPalette::Text, colours::kBlack);
    set(QPalette::ButtonText, colours::kBlack);
    set(QPalette::BrightText, colours::kWhite);
    set(QPalette::Light, colours::kWhite);
    set(QPalette::Midlight, kLightEdge);
    set(QPalette::Mid, kMidEdge);
    set(QPalette::Dark, kShadowEdge);
    set(QPalette::Shadow, kDarkShadow);
    set(QPalette::Highlight, kHighlight);
    set(QPalette::HighlightedText, colours::kWhite);
    set(QPalette::ToolTipBase, kToolTip);
    set(QPalette::ToolTipText, colours::kBlack);
    set(QPalette::Link, colours::kBlue);
    set(QPalette::LinkVisited, kVisitedLink);
    set(QPalette::PlaceholderText, kDisabledText);
    // Disabled controls: grey text, engraved with white, on a silver face.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colourFromNumber(kDisabledText));
    palette.setColor(QPalette::Disabled, QPalette::Base, colourFromNumber(kFace));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, colourFromNumber(kShadowEdge));
    return palette;
}

void dressMainWindows(QApplication& application) {
    application.installEventFilter(new MainWindowDresser(&application));
}

namespace {

// The window icon's pictures, read from their files the first time a desktop asks for one, not when
// the program starts: a desktop that shows no icons never reads them.
class WindowIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return pictures().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pictures().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kWindowIconSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new WindowIconEngine(*this); }

private:
    const QIcon& pictures() {
        if (pictures_.isNull())
            for (const int size : kWindowIconSizes)
                pictures_.addFile(QStringLiteral(":/artwork/window_icon_%1.png").arg(size),
                                  QSize(size, size));
        return pictures_;
    }

    QIcon pictures_;
};

} // namespace

QIcon windowIcon() {
    return QIcon(new WindowIconEngine);
}

} // namespace pagewick
