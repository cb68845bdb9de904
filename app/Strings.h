#pragma once

// The shell's own texts.

// Where the settings are kept: ~/.config/<organisation>/<application>.conf.
inline constexpr const char* kSettingsOrganisation = "Harbrook Quorvane";
inline constexpr const char* kSettingsApplication = "HarbrookQuorvane";

inline constexpr const char* kUntitled = "Untitled";
inline constexpr const char* kHelpFileName = "Quorvane.pdf";
