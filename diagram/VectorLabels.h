#pragma once

#include "VectorLabel.h"

#include <QFont>
#include <array>

class CBoxMapping;
class CWindTriangle;
struct SColorScheme;
class QPainter;

// The five speeds and angles written beside the figure, each remembered where it was written so
// that it can be erased there after the corners have moved.
class CVectorLabels
{
public:
    // Formats the triangle's values, places each label by its measured size and the corners,
    // and writes it in its colour.
    void Draw(QPainter& painter, const CBoxMapping& mapping, const CWindTriangle& triangle,
        const QFont& font, const SColorScheme& colours);
    // Fills each label's cell where it was last written with the background.
    void Erase(QPainter& painter, const SColorScheme& colours) const;
    // The cells of the labels as last written, in the box's pixels.
    QRect Cells() const;

private:
    enum Index { kBoatSpeed, kAppSpeed, kTrueSpeed, kTrueAngle, kAppAngle };

    // Sets a label's logical position from its measured size and the corners.
    static void Place(Index index, const CWindTriangle& triangle, SVectorLabel& label);

    // Boat speed, apparent wind speed, true wind speed, true wind angle, apparent wind angle.
    std::array<SVectorLabel, 5> m_labels;
    // The font the labels' glyphs were laid out in.
    QFont m_font;
};
