#pragma once

#include <QSettings>

namespace pagewick {

// What the editor keeps per user through the desktop's own settings store, apart from the settings
// files of the working folder: the recent files, whether HTML is coloured, whether line numbers and
// the status line are shown, and the folder last used in a file dialog.
class UserSettings : public QSettings {
public:
    UserSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pagewick"),
                    QStringLiteral("Pagewick")) {}
};

} // namespace pagewick
