#pragma once

#include <cstdio>
#include <cstdlib>

namespace pagewick::fuzz {

// A property every input must keep; a broken one stops the run, so that libFuzzer keeps the input.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", property);
        std::abort();
    }
}

} // namespace pagewick::fuzz
