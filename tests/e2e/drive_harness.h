#pragma once

#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <string_view>

namespace pagewick::e2e {

struct DriveResult {
    int exitCode = -1;
    std::string out;
    std::string err;

    bool operator==(const DriveResult&) const = default;
};

void PrintTo(const DriveResult& result, std::ostream* os);

// A script that ran to its end: these lines on standard output, nothing on standard error.
inline DriveResult printed(std::string out) {
    return {0, std::move(out), {}};
}

// A fresh working folder holding the delivered files, in which pagewick-drive runs scripts.
// File contents are bytes, held in std::string.
class WorkFolder {
public:
    WorkFolder();

    std::string path(const std::string& relative) const;
    void write(const std::string& relative, const std::string& bytes) const;
    // The file's bytes, or "<missing>" when there is no readable file.
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    bool isFolder(const std::string& relative) const;
    void remove(const std::string& relative) const;
    void makeFolder(const std::string& relative) const;
    // Replaces the file by a symbolic link to target.
    void link(const std::string& relative, const std::string& target) const;

    DriveResult drive(const std::string& script) const;

    // Later scripts run on a screen of width x height pixels instead of the offscreen default 800 x 600.
    void useScreen(int width, int height);

private:
    QTemporaryDir dir_;
    std::string platform_ = "offscreen";
};

// A file delivered with the editor, as the working folder starts with it.
std::string deliveredFile(const std::string& relative);

// The text split at CR LF, line `index` (counted from 0) replaced, joined again.
std::string withLine(const std::string& text, int index, const std::string& line);

// The delivered "set.ini" with its layout line replaced, as a normal start would find it.
std::string settingsWithLayout(const std::string& layout);

// TEXT as a script writes it and as `show` prints it: double-quoted, with a backslash before a double
// quote or a backslash, and CR, LF and tab written as \r, \n and \t.
std::string scriptText(std::string_view text);

} // namespace pagewick::e2e
