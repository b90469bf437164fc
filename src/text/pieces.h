#pragma once

#include <string>
#include <vector>

namespace pagewick {

// The output of a generator: each piece is handed to one insert-at-caret call, in order, so the
// whole output stands as one run of text where the selection was.
using Pieces = std::vector<std::string>;

// The run the pieces write, one after another.
inline std::string joined(const Pieces& pieces) {
    std::string text;
    for (const auto& piece : pieces)
        text += piece;
    return text;
}

} // namespace pagewick
