#pragma once

// The shell's own texts.

// Where the settings are kept: ~/.config/<organisation>/<application>.conf.
inline constexpr const char* kSettingsOrganisation = "Harbrook Quorvane";
inline constexpr const char* kSettingsApplication = "HarbrookQuorvane";

inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kHelpFileName = "Quorvane.pdf";
inline constexpr const char* kHelpMenuText = "&Help and True Wind Discussion";
// %1 is the program's executable.
inline constexpr const char* kHelpNotFound
    = "Quorvane.pdf not found.  File must be in same folder as %1";
