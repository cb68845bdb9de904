#pragma once

#include <charconv>
#include <string>

// A number as the name of a parameterised test case, which takes letters, digits and
// underscores only: -3.7 is Minus3_7, 1e+300 is 1e300, infinity inf.
inline std::string NumberName(double value)
{
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string name;
    for (const char* c = text; c != end; ++c) {
        if (*c == '-')
            name += "Minus";
        else if (*c == '.')
            name += '_';
        else if (*c != '+')
            name += *c;
    }
    return name;
}
