#include "ui/kit/scrolled_client_area.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollArea>

namespace pagewick {

namespace {

// Keeps the client area's minimum size at the extent of its shown controls, following every control
// that is added, moved, resized, shown or hidden.
class ControlExtent : public QObject {
public:
    explicit ControlExtent(QWidget* clientArea) : QObject(clientArea), clientArea_(clientArea) {
        clientArea->installEventFilter(this);
        for (QObject* child : clientArea->children())
            child->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == clientArea_)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            break;
        case QEvent::ChildRemoved:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched != clientArea_ || event->type() == QEvent::ChildRemoved)
                update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void update() {
        // The controls lie right and down of the client area's origin; what lies left of or above it
        // cannot be scrolled to and is not counted.
        const QRect reach = clientArea_->childrenRect();
        clientArea_->setMinimumSize(std::max(0, reach.x() + reach.width()),
                                    std::max(0, reach.y() + reach.height()));
    }

    QWidget* clientArea_;
};

} // namespace

QSize clientRoom(const QWidget& clientArea) {
    return clientArea.parentWidget()->size(); // the scroll area's viewport
}

QWidget* scrolledClientArea(QWidget* clientArea) {
    auto* scroll = new QScrollArea(clientArea->parentWidget());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->viewport()->setBackgroundRole(QPalette::Window);
    scroll->setWidgetResizable(true);
    scroll->setWidget(clientArea);
    new ControlExtent(clientArea);
    return scroll;
}

} // namespace pagewick
