#pragma once

#include <QtGlobal>

// Who makes Quorvane. The maker, its address and its web site are fictional. The texts of the
// About box are translated in its context.

inline constexpr const char* kMakerWebAddress = "www.harbrook.example";
inline constexpr const char* kMakerWebMenuText = "&www.harbrook.example";
inline constexpr const char* kMakerRights
    = QT_TRANSLATE_NOOP("CAboutDlg", "(C) 2026 Harbrook Marine, a fictional maker");
inline constexpr const char* kMakerPostalAddress = "1 Quayside Lane, Harbrook Bay";
inline constexpr const char* kMakerPhoneFax
    = QT_TRANSLATE_NOOP("CAboutDlg", "Phone 555-0100   Fax 555-0199");
inline constexpr const char* kMakerWebSentence = QT_TRANSLATE_NOOP(
    "CAboutDlg", "For Harbrook products and services visit www.harbrook.example");
