#pragma once

#include <QtGlobal>

// The form's own texts, translated in the context of their user.

inline constexpr const char* kNotANumber
    = QT_TRANSLATE_NOOP("CDataExchange", "Please enter a number.");
// %1 and %2 are the bounds.
inline constexpr const char* kOutOfRange
    = QT_TRANSLATE_NOOP("CDataExchange", "Please enter a number between %1 and %2.");
// Under the diagram box, while a corner of the triangle lies outside it.
inline constexpr const char* kLargerThanBox
    = QT_TRANSLATE_NOOP("CQuorvaneView", "The triangle is larger than the box.");
// The true wind outputs while the instruments keep no true wind fresh.
inline constexpr const char* kUnknownResult = "---";
