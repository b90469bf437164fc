#pragma once

#include "settings/settings_store.h"
#include "ui/command.h"
#include "ui/shared_dialogs.h"

namespace pagewick {

class FileCommands;
class TextArea;

// The "Settings" menu's view commands and the browser preview.
class ViewSettings {
public:
    ViewSettings(ControlRegistry& controls, const Commands& commands, SettingsStore& store, TextArea& text,
                 SharedDialogs& dialogs, const FileCommands& document);

    bool wordWrap() const;
    // Checks or unchecks "Wordwrap" and gives the text area the scroll bars that go with it.
    void setWordWrap(bool on);

private:
    void Textarea2Click();         // "Text area color"
    void Text2Click();             // "Font"
    void movePanels(int distance); // "Left +5", "Right +5"
    void CutandPasteforme1Click();
    void preview(const QString& path); // "Browser" and "Open in browser"

    ControlRegistry& controls_;
    Platform& platform_;
    SettingsStore& store_;
    TextArea& text_;
    SharedDialogs& dialogs_;
    const FileCommands& document_;
};

// The pixel height of a font of that many points on a 96-dpi screen, as the negative number the
// settings file keeps.
int fontHeight(int pointSize);

} // namespace pagewick
