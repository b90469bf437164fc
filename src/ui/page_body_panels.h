#pragma once

#include "settings/settings_store.h"
#include "ui/command.h"
#include "ui/shared_dialogs.h"

namespace pagewick {

class FileCommands;
class MainText;

// The colour panel and the page-start panels over the tag toolbar: the page's colour set, the BODY
// and FONT colour tags, the page heads and the background picture.
class PageBodyPanels {
public:
    PageBodyPanels(ControlRegistry& controls, const Commands& commands, MainText& text, SettingsStore& store,
                   SharedDialogs& dialogs, FileCommands& files);

private:
    void Button63Click(); // "Colors" on the toolbar: opens the colour panel
    void swatchClick(int colour);
    void Button7Click();  // the BODY colour tag
    void Button29Click(); // the FONT colour tag
    void BitBtn20Click(); // "OK": stores the colour set
    void pageStartClick(int kind);
    void Button87Click(); // "Background picture"
    void BitBtn33Click(); // "Done" of the background picture

    ControlRegistry& controls_;
    Platform& platform_;
    MainText& text_;
    SettingsStore& store_;
    SharedDialogs& dialogs_;
    FileCommands& files_;
};

} // namespace pagewick
