/*
 * These functions find where the delivered files are, choose the working folder from the start
 * request, and make it the current directory. locateDeliveredFiles picks the build tree's places
 * when the program runs from its build folder and otherwise the installed places beside it.
 * enterWorkingFolder seeds only the user's own folder: it copies every delivered file and folder
 * that the working folder lacks and never replaces anything already there. Every failure throws
 * WorkingFolderError, with the paths shown in the platform's own separators.
 */
#include "app/working_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace pagewick {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// True for anything at the path, a dangling symbolic link included.
bool occupied(const QString& path) {
    // exists() follows a link to its target, so a dangling link reads as absent. isSymLink still
    // counts it, so a copy never replaces a link.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void copyMissingFiles(const QString& folder, const QString& dataFolder) {
    // The source folder is checked once, before any copying, so a missing source never leaves a
    // half-made folder behind.
    if (!QFileInfo(dataFolder).isDir())
        throw WorkingFolderError(
            QStringLiteral("Cannot prepare the working folder %1: the delivered files are not in %2.")
                .arg(shown(folder), shown(dataFolder)));
    const QDir data(dataFolder);
    // Hidden entries are included, so dot files are delivered too. The walk goes down through
    // every subfolder.
    QDirIterator entries(dataFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo source(entries.next());
        const QString relative = data.relativeFilePath(source.filePath());
        const QString target = QDir(folder).filePath(relative);
        if (source.isDir()) {
            // An existing folder is kept as it is. A file standing where a folder belongs makes
            // isDir false and mkpath fail, which throws.
            if (!QFileInfo(target).isDir() && !QDir().mkpath(target))
                throw WorkingFolderError(
                    QStringLiteral("Cannot create the folder %1 in the working folder %2.")
                        .arg(shown(relative), shown(folder)));
            continue;
        }
        // Any existing entry is skipped, so files the user has changed survive seeding again on a
        // later start.
        if (occupied(target))
            continue;
        if (!QFile::copy(source.filePath(), target))
            throw WorkingFolderError(QStringLiteral("Cannot copy %1 into the working folder %2.")
                                         .arg(shown(relative), shown(folder)));
        // The delivered copy may be read-only; the user's copy is theirs to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
}

} // namespace

DeliveredFiles locateDeliveredFiles(const QString& programFolder, const DeliveryPlaces& places) {
    // canonicalFilePath is empty for a path that does not exist. The empty check keeps two missing
    // folders from matching each other.
    const QString here = QFileInfo(programFolder).canonicalFilePath();
    if (!here.isEmpty() && here == QFileInfo(places.buildFolder).canonicalFilePath())
        return {places.sourceData, places.builtTutorial, places.builtChecker, places.builtPreview};
    const QDir program(programFolder);
    // Each installed place is joined to the program folder and tidied. For example, a program
    // folder /opt/pw/bin with "../share/pagewick" gives /opt/pw/share/pagewick. An absolute place
    // is kept as it is.
    return {QDir::cleanPath(program.filePath(places.installedData)),
            QDir::cleanPath(program.filePath(places.installedTutorial)),
            QDir::cleanPath(program.filePath(places.installedChecker)),
            QDir::cleanPath(program.filePath(places.installedPreview))};
}

QString ownWorkingFolder() {
    // Qt returns an empty path when it cannot find this location, and an empty result would make
    // the folder "/pagewick".
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        throw WorkingFolderError(QStringLiteral("Cannot find your data folder: set HOME or XDG_DATA_HOME."));
    return data + QStringLiteral("/pagewick");
}

void seedWorkingFolder(const QString& folder, const DeliveredFiles& delivered) {
    // mkpath also creates any missing parent folders.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw WorkingFolderError(QStringLiteral("Cannot create the working folder %1.").arg(shown(folder)));
    copyMissingFiles(folder, delivered.dataFolder);
}

QString enterWorkingFolder(const StartRequest& request, const DeliveredFiles& delivered) {
    QString folder;
    switch (request.folder) {
    case StartRequest::Folder::Own:
        folder = ownWorkingFolder();
        seedWorkingFolder(folder, delivered);
        break;
    case StartRequest::Folder::Given:
        folder = request.givenFolder;
        // A given folder must already exist. It is neither created nor seeded.
        if (!QFileInfo(folder).isDir())
            throw WorkingFolderError(
                QStringLiteral("The working folder %1 does not exist.").arg(shown(folder)));
        break;
    case StartRequest::Folder::Current:
        // The current directory is taken as it is, with no check or seeding.
        folder = QDir::currentPath();
        break;
    }
    if (!QDir::setCurrent(folder))
        throw WorkingFolderError(QStringLiteral("Cannot enter the working folder %1.").arg(shown(folder)));
    // The path is read back after the change, so it is absolute even when the given folder was
    // relative.
    return QDir::currentPath();
}

} // namespace pagewick
