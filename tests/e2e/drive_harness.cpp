/*
 * Support for the end-to-end tests. WorkFolder copies the delivered data tree into a fresh
 * temporary folder, offers file operations on paths relative to it, and runs the pagewick-drive
 * program there with a script fed on standard input. useScreen changes platform_, and every later
 * drive passes it as QT_QPA_PLATFORM. The free functions build the expected file contents and
 * quoted script text that the tests compare against.
 */
#include "drive_harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <stdexcept>

namespace pagewick::e2e {

namespace {

void copyTree(const QString& from, const QString& to) {
    // Hidden is included so dot files are copied too, and each target keeps its path relative to
    // the source root.
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            throw std::runtime_error("cannot copy " + source.toStdString());
        // Copies are made owner read and write, so tests can overwrite them and the temporary
        // folder can delete them even when the delivered files are read-only.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

std::string readBytes(const QString& path) {
    QFile file(path);
    // A folder or an unreadable path yields the marker string instead of throwing, so a test can
    // compare against it.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

} // namespace

// Google Test uses this to print a DriveResult in failure messages.
void PrintTo(const DriveResult& result, std::ostream* os) {
    *os << "exit " << result.exitCode << "\n--- stdout ---\n"
        << result.out << "--- stderr ---\n"
        << result.err << "--------------";
}

WorkFolder::WorkFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    // Each WorkFolder starts as a full copy, and QTemporaryDir deletes it on destruction.
    copyTree(QStringLiteral(PAGEWICK_DATA), dir_.path());
}

std::string WorkFolder::path(const std::string& relative) const {
    return dir_.filePath(QString::fromStdString(relative)).toStdString();
}

void WorkFolder::write(const std::string& relative, const std::string& bytes) const {
    const QString target = QString::fromStdString(path(relative));
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    // A short write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + relative);
}

std::string WorkFolder::read(const std::string& relative) const {
    return readBytes(QString::fromStdString(path(relative)));
}

bool WorkFolder::exists(const std::string& relative) const {
    return QFileInfo::exists(QString::fromStdString(path(relative)));
}

bool WorkFolder::isFolder(const std::string& relative) const {
    return QFileInfo(QString::fromStdString(path(relative))).isDir();
}

void WorkFolder::remove(const std::string& relative) const {
    QFileInfo info(QString::fromStdString(path(relative)));
    // A link to a folder is removed as a link, leaving the folder it points to untouched.
    if (info.isDir() && !info.isSymLink())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

void WorkFolder::makeFolder(const std::string& relative) const {
    // Anything already at the path is cleared first, so mkpath does not quietly reuse an old
    // folder.
    remove(relative);
    if (!QDir().mkpath(QString::fromStdString(path(relative))))
        throw std::runtime_error("cannot make the folder " + relative);
}

void WorkFolder::link(const std::string& relative, const std::string& target) const {
    remove(relative);
    // QFile::link takes the target first and the link name second.
    if (!QFile::link(QString::fromStdString(target), QString::fromStdString(path(relative))))
        throw std::runtime_error("cannot link " + relative);
}

DriveResult WorkFolder::drive(const std::string& script) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromStdString(platform_));
    // The settings kept per user go to the working folder, never to the user's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.path() + QStringLiteral("/.config"));
    process.setProcessEnvironment(environment);
    // The "-" argument makes the program read its script from standard input, and closing the
    // write channel gives it the end of the script.
    process.start(QStringLiteral(PAGEWICK_DRIVE), {QStringLiteral("-")});
    process.write(QByteArray::fromStdString(script));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        throw std::runtime_error("pagewick-drive did not finish");
    // A crash or kill maps to -1, the same as DriveResult's default.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

void WorkFolder::useScreen(int width, int height) {
    // The offscreen platform reads its screens from a file named in its options.
    const std::string screens = ".screens-" + std::to_string(width) + "x" + std::to_string(height) + ".json";
    // useScreen(1024, 768) writes ".screens-1024x768.json" describing one 1024 by 768 screen at 96
    // DPI, and the platform string then names that file.
    write(screens, R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" + std::to_string(width) +
                       R"(, "height": )" + std::to_string(height) +
                       R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    platform_ = "offscreen:configfile=" + path(screens);
}

std::string deliveredFile(const std::string& relative) {
    // The file is read from the delivered data, not from a work folder, so tests get the unchanged
    // original.
    const std::string bytes = readBytes(QStringLiteral(PAGEWICK_DATA "/") + QString::fromStdString(relative));
    if (bytes == "<missing>")
        throw std::runtime_error("no delivered " + relative);
    return bytes;
}

std::string withLine(const std::string& text, int index, const std::string& line) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        // For "a\r\nb\r\nc" with index 1, the first CR LF is found at 1, so start becomes 3. The
        // end is the CR LF at 4, and the result is "a\r\n" + line + "\r\nc".
        start = text.find("\r\n", start);
        if (start == std::string::npos)
            throw std::runtime_error("no line " + std::to_string(index));
        start += 2;
    }
    // The last line has no CR LF after it, so the end falls back to the text's size.
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    return text.substr(0, start) + line + text.substr(end);
}

std::string settingsWithLayout(const std::string& layout) {
    return withLine(deliveredFile("set.ini"), 1, layout);
}

std::string scriptText(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            result += c;
        }
    }
    return result + '"';
}

} // namespace pagewick::e2e
