/*
 * Keeps the "Recent files" list in the user settings and builds the menu from it. Each file the
 * document commands report as used goes to the front. Each entry opens its path through the
 * commands. The stored list is the source, not the menu, so fill reads it again each time.
 */
#include "ui/tools/recent_files.h"

#include "text/user_error.h"
#include "ui/kit/user_settings.h"

#include <QFileInfo>
#include <QMenu>

namespace pagewick {

namespace {

constexpr char kRecentKey[] = "recentFiles";

QStringList recentFiles() {
    // A stored list longer than kRecentFiles is cut when it is read.
    return UserSettings().value(QString::fromUtf8(kRecentKey)).toStringList().mid(0, kRecentFiles);
}

void keepRecentFiles(const QStringList& recent) {
    UserSettings().setValue(QString::fromUtf8(kRecentKey), recent);
}

QString escapedForMenu(QString path) {
    // QMenu takes a single & as the mark of a shortcut letter, so doubling it shows the path as it
    // stands.
    return path.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

QStringList withRecentFile(QStringList recent, const QString& path) {
    // Example: [a, b, c] with b gives [b, a, c]. A new path added to eight entries pushes the
    // eighth off.
    recent.removeAll(path);
    recent.prepend(path);
    return recent.mid(0, kRecentFiles);
}

RecentFiles::RecentFiles(const PageContext& page)
    : menu_(page.get<QMenu>("Recentfiles1")), files_(page.files), commands_(page.commands) {
    fill();
    // Made again each time it opens, the menu shows what the user's other windows added too.
    QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { fill(); });
    files_.onFileUsed([this](const QString& path) {
        // Absolute paths let one file reached by different relative paths take a single entry.
        keepRecentFiles(withRecentFile(recentFiles(), QFileInfo(path).absoluteFilePath()));
        fill();
    });
}

void RecentFiles::fill() {
    // An entry may be running its command while the list changes: it goes once the command is over.
    for (QAction* entry : menu_.actions()) {
        menu_.removeAction(entry);
        entry->deleteLater();
    }
    const QStringList recent = recentFiles();
    for (const QString& path : recent) {
        QAction* entry = menu_.addAction(escapedForMenu(path));
        QObject::connect(entry, &QAction::triggered, entry, [this, path] { openRecent(path); });
    }
    menu_.menuAction()->setEnabled(!recent.isEmpty());
}

void RecentFiles::openRecent(const QString& path) {
    commands_.run([this, &path] {
        // A missing path leaves the stored list and the menu before the error is thrown.
        if (!QFileInfo(path).isFile()) {
            QStringList recent = recentFiles();
            recent.removeAll(path);
            keepRecentFiles(recent);
            fill();
            throw cannotOpenFile(path.toStdString());
        }
        files_.openFile(path);
    });
}

} // namespace pagewick
