/*
 * Holds the texts as shared constants; those with %1 or %2 are patterns whose places must be
 * filled before they are shown.
 */
#pragma once

// The program's own texts.

inline constexpr const char* kAppTitle = "HarbrookQuorvane";
inline constexpr const char* kOrganisation = "Harbrook Quorvane";
inline constexpr const char* kDocumentTitle = "Quorvane";
inline constexpr const char* kUntitled = "Untitled";
// kHelpNotFound spells this name out again, so change both together.
inline constexpr const char* kHelpFileName = "Quorvane.pdf";
inline constexpr const char* kHelpMenuText = "&Help and True Wind Discussion";

inline constexpr const char* kNotANumber = "Please enter a number.";
// %1 and %2 are the bounds.
inline constexpr const char* kOutOfRange = "Please enter a number between %1 and %2.";
// %1 is the program's executable.
inline constexpr const char* kHelpNotFound
    = "Quorvane.pdf not found.  File must be in same folder as %1";
