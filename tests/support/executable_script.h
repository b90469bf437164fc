#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace pagewick {

// Writes SCRIPT to PATH as a program its owner may run.
inline void writeProgram(const QString& path, const char* script) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace pagewick
