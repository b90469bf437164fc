#pragma once

#include <optional>
#include <string>

namespace pagewick {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readFileBytes(const std::string& path);

// Replaces the file's content in one step: the bytes go to a temporary file beside it, which is
// then renamed over the target. On failure the old file is left as it was and false is returned.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace pagewick
