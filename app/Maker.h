#pragma once

// Who makes Quorvane. The maker, its address and its web site are fictional.

inline constexpr const char* kMakerWebAddress = "www.harbrook.example";
inline constexpr const char* kMakerWebMenuText = "&www.harbrook.example";
inline constexpr const char* kMakerRights = "(C) 2026 Harbrook Marine, a fictional maker";
inline constexpr const char* kMakerPostalAddress = "1 Quayside Lane, Harbrook Bay";
inline constexpr const char* kMakerPhoneFax = "Phone 555-0100   Fax 555-0199";
inline constexpr const char* kMakerWebSentence
    = "For Harbrook products and services visit www.harbrook.example";
