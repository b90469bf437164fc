#pragma once

#include "settings/settings_store.h"
#include "text/codec.h"
#include "ui/command.h"
#include "ui/shared_dialogs.h"

namespace pagewick {

class TextArea;

// The second text area below the main one: a scratch pad with its own file, shown and hidden on
// demand. It shares the window's open and save dialogs, but its file name is its own.
class SecondTextArea {
public:
    SecondTextArea(ControlRegistry& controls, const Commands& commands, const SettingsStore& layoutCopy,
                   SharedDialogs& dialogs);

private:
    void BitBtn7Click(); // show or hide
    void BitBtn8Click(); // open a file into it
    void Save2Click();

    ControlRegistry& controls_;
    Platform& platform_;
    const SettingsStore& layoutCopy_;
    SharedDialogs& dialogs_;
    TextArea& area_;
    QString fileName_;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace pagewick
