#pragma once

#include "text/codec.h"
#include "ui/kit/page.h"

#include <QString>

namespace pagewick {

// The second text area below the main one: a scratch pad with its own file, shown and hidden on
// demand. It shares the window's open and save dialogs, but its file name is its own.
class SecondTextArea : public Page {
public:
    explicit SecondTextArea(const PageContext& page);

private:
    QString fileName_;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace pagewick
