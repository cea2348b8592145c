#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace varnox::test {

/// Each fuzz target defines this: it feeds one input to the code and checks what holds for every input.
void Fuzz(std::string_view input);

inline void Check(bool holds, const char* claim) {
    if (holds)
        return;
    std::fprintf(stderr, "not true: %s\n", claim);
    std::abort();
}

} // namespace varnox::test
