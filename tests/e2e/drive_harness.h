#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace pagewick::e2e {

struct DriveResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A fresh working folder holding the delivered files, in which pagewick-drive runs scripts.
class WorkFolder {
public:
    WorkFolder();

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void remove(const QString& relative) const;

    DriveResult drive(const std::string& script) const;

private:
    QTemporaryDir dir_;
};

// The delivered "set.ini" with its layout line replaced, as a normal start would find it.
QByteArray settingsWithLayout(const QByteArray& layout);

} // namespace pagewick::e2e
