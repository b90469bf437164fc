#include "drive_harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace pagewick::e2e {

namespace {

void copyTree(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            throw std::runtime_error("cannot copy " + source.toStdString());
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace

WorkFolder::WorkFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    copyTree(QStringLiteral(PAGEWICK_DATA), dir_.path());
}

void WorkFolder::write(const QString& relative, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + relative.toStdString());
}

QByteArray WorkFolder::read(const QString& relative) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relative.toStdString());
    return file.readAll();
}

bool WorkFolder::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void WorkFolder::remove(const QString& relative) const {
    QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

DriveResult WorkFolder::drive(const std::string& script) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PAGEWICK_DRIVE), {QStringLiteral("-")});
    process.write(QByteArray::fromStdString(script));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        throw std::runtime_error("pagewick-drive did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

QByteArray settingsWithLayout(const QByteArray& layout) {
    QFile file(QStringLiteral(PAGEWICK_DATA "/set.ini"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no delivered set.ini");
    QList<QByteArray> lines = file.readAll().split('\n');
    lines[1] = layout + '\r';
    return lines.join('\n');
}

} // namespace pagewick::e2e
