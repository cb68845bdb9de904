#pragma once

#include <QRgb>

// The program's colours.
namespace Palette {

// The form: its background, the grey panels behind the fields, the input fields and boxes.
inline constexpr QRgb kFormBackground = qRgb(204, 255, 255);
inline constexpr QRgb kPanel = qRgb(223, 223, 223);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
// Texts on the form, by what they belong to.
inline constexpr QRgb kVesselText = qRgb(250, 0, 0);
inline constexpr QRgb kApparentText = qRgb(0, 128, 0);
inline constexpr QRgb kTrueText = qRgb(0, 0, 250);

// The diagram: the three vectors, their labels and the two angle sectors.
inline constexpr QRgb kBoatSpeedPen = qRgb(255, 0, 0);
inline constexpr QRgb kApparentPen = qRgb(0, 204, 0);
inline constexpr QRgb kTruePen = qRgb(0, 0, 255);
inline constexpr QRgb kBoatSpeedLabel = qRgb(250, 0, 0);
inline constexpr QRgb kApparentLabel = qRgb(0, 204, 0);
inline constexpr QRgb kTrueLabel = qRgb(0, 0, 250);
inline constexpr QRgb kTrueSector = qRgb(0, 0, 250);
inline constexpr QRgb kApparentSector = qRgb(0, 204, 0);
// The boat's outline and the handles at the corners.
inline constexpr QRgb kBoatFill = qRgb(225, 225, 225);
inline constexpr QRgb kHandle = qRgb(255, 255, 0);
// Laid over a box whose triangle the instruments no longer keep fresh, and the text of its
// inputs then.
inline constexpr QRgb kStaleWash = qRgba(128, 128, 128, 150);
inline constexpr QRgb kStaleText = qRgb(128, 128, 128);

} // namespace Palette
