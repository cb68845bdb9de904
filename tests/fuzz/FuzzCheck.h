#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the run when a property fails; libFuzzer then saves the input as a crash file.
inline void Require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s\n", property);
    std::abort();
}
