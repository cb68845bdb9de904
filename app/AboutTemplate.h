/*
 * Lays out the About box as constant data: a table of controls, each with its kind, text, place
 * and style, and a template that adds the translation context, the caption and the size. The
 * dialog's constructor builds its controls from them and then looks up by id the three it changes
 * or connects, so those have ids of their own while the others share kNoId.
 */
#pragma once

#include "AboutDlg.h"
#include "DialogTemplate.h"
#include "Maker.h"

// The About box, 295 x 99 dialog units. Its texts are translated in the context "CAboutDlg".
inline constexpr SDialogItem kAboutItems[] = {
    {kNoId, ControlKind::Icon, ":/quorvane/icon.svg", 7, 7, 20, 20, kNoStyle},
    // %1 is the version.
    {IDC_VERSION, ControlKind::StaticText,
        QT_TRANSLATE_NOOP("CAboutDlg", "Harbrook Quorvane ver %1"), 30, 7, 110, 8, kNoStyle},
    {kNoId, ControlKind::StaticText, kMakerRights, 30, 18, 167, 8, kNoStyle},
    {IDOK, ControlKind::PushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 256, 7, 32, 14,
        kTabStop | kDefaultButton},
    {IDC_VISIT_WEB_SITE, ControlKind::PushButton,
        QT_TRANSLATE_NOOP("CAboutDlg", "Click here to &visit Harbrook website now"), 80, 78, 132,
        14, kTabStop},
    {kNoId, ControlKind::StaticText, kMakerWebSentence, 30, 63, 258, 8, kNoStyle},
    {kNoId, ControlKind::StaticText, kMakerPostalAddress, 30, 29, 126, 8, kNoStyle},
    {kNoId, ControlKind::StaticText, kMakerPhoneFax, 30, 40, 124, 8, kNoStyle},
};

// The item count is worked out from the array, so a row added there needs no change here.
inline constexpr SDialogTemplate kAboutTemplate
    = {"CAboutDlg", QT_TRANSLATE_NOOP("CAboutDlg", "About Quorvane"), 295, 99, kAboutItems,
        sizeof(kAboutItems) / sizeof(kAboutItems[0])};
