#pragma once

#include "ui/kit/page.h"

#include <QObject>

namespace pagewick {

// A file dropped on the window opens as Open opens it, after the unsaved-text question; text dropped
// into a text area is still written where it falls.
class FileDrop : public QObject, public Page {
public:
    explicit FileDrop(const PageContext& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PageContext& page_;
};

} // namespace pagewick
