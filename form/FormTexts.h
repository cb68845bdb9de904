#pragma once

// The form's own texts.

inline constexpr const char* kNotANumber = "Please enter a number.";
// %1 and %2 are the bounds.
inline constexpr const char* kOutOfRange = "Please enter a number between %1 and %2.";
// Under the diagram box, while a corner of the triangle lies outside it.
inline constexpr const char* kLargerThanBox = "The triangle is larger than the box.";
