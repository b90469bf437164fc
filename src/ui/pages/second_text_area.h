#pragma once

#include "text/codec.h"
#include "ui/kit/page.h"

#include <QString>

namespace pagewick {

class TextArea;

// The second text area below the main one: a scratch pad with its own file, shown and hidden on
// demand. It shares the window's open and save dialogs, but its file name is its own.
class SecondTextArea : public Page {
public:
    explicit SecondTextArea(const PageContext& page);

    bool mayClose() override { return mayDiscard(); }
    void keepForRecovery(Recovery& recovery) override;

private:
    // Asks before the area's unsaved text is lost; false when the command must stop.
    bool mayDiscard();
    // Runs the save dialog and writes the area's text; false when the dialog was cancelled.
    bool save();

    const PageContext& page_;
    TextArea& area_;
    QString fileName_;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace pagewick
