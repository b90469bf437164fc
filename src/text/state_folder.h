#pragma once

#include <string>

namespace pagewick {

// The folder that holds copies of unsaved text and of files being rewritten in place, so that a crash
// or a kill never loses them: $XDG_STATE_HOME/pagewick/recovery, or ~/.local/state/pagewick/recovery
// where XDG_STATE_HOME is unset or not an absolute path. It lies outside every working folder. The
// folder is named, not created; empty when neither XDG_STATE_HOME nor HOME gives a place.
std::string recoveryFolder();

} // namespace pagewick
