/*
 * Names the recovery folder from XDG_STATE_HOME, then HOME, taking only a value that starts with
 * '/'.
 */
#include "text/state_folder.h"

#include <cstdlib>

namespace pagewick {

std::string recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/pagewick/recovery";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/pagewick/recovery";
    return {};
}

} // namespace pagewick
