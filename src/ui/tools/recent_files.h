#pragma once

#include "ui/kit/page.h"

#include <QStringList>

class QMenu;

namespace pagewick {

// How many documents "Recent files" remembers.
inline constexpr int kRecentFiles = 8;

// The list with the path put first, once, and cut to its length.
QStringList withRecentFile(QStringList recent, const QString& path);

// "Recent files": the last documents opened or saved, most recent first, kept per user. Choosing one
// opens it as Open does; one that no longer exists is reported as Open reports it and leaves the list.
class RecentFiles : public Page {
public:
    explicit RecentFiles(const PageContext& page);

private:
    // Makes the menu's entries from the stored list.
    void fill();
    void openRecent(const QString& path);

    QMenu& menu_;
    FileCommands& files_;
    const Commands& commands_;
};

} // namespace pagewick
