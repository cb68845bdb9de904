#pragma once

// The application title: the main window's caption and the caption of every message box.
inline constexpr const char* kAppTitle = "Harbrook Quorvane";
