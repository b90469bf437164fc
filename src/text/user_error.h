#pragma once

#include <stdexcept>
#include <string>

namespace pagewick {

// A failure the user is told about. Thrown where the command fails; the one wrapper through which
// every handler runs catches it and shows the error box with the message and a full stop. What the
// command already inserted stays.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

// The editor's standard messages.
inline UserError cannotOpenFile(const std::string& path) {
    return UserError("Cannot open file " + path);
}
inline UserError cannotCreateFile(const std::string& path) {
    return UserError("Cannot create file " + path);
}
inline UserError noProgramToShow(const std::string& path) {
    return UserError("No program was found to show " + path);
}
inline UserError notAnInteger(const std::string& text) {
    return UserError("'" + text + "' is not a valid integer value");
}

} // namespace pagewick
