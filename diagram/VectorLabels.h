#pragma once

#include "LogicalRect.h"
#include "VectorLabel.h"

#include <QFont>
#include <QPolygon>
#include <array>
#include <vector>

class CBoxMapping;
class CWindTriangle;
class QPainter;

// The five speeds and angles written beside the figure, each remembered where it was written so
// that it can be erased there after the corners have moved.
class CVectorLabels
{
public:
    enum Index { kBoatSpeed, kAppSpeed, kTrueSpeed, kTrueAngle, kAppAngle };

    // Formats the triangle's values, places each label by its measured size and the corners,
    // apart from the labels written before it and, for a speed, from the boat's outline, and
    // writes it in its colour; a true wind not known is written as unknown. The triangle's hull
    // points must have been placed.
    void Draw(QPainter& painter, const CBoxMapping& mapping, const CWindTriangle& triangle,
        const QFont& font, bool trueWindKnown = true);
    // Whites out each label's cell where it was last written.
    void Erase(QPainter& painter) const;
    // The cells of the labels as last written, in the box's pixels.
    QRect Cells() const;
    const SVectorLabel& Label(Index index) const { return m_labels[index]; }

private:
    // Sets a label's logical position from its measured size and the corners.
    static void Place(Index index, const CWindTriangle& triangle, SVectorLabel& label);
    // Moves a placed label up or down by its own height, the least way first, until it covers
    // none of the cells taken and, when it must, not the hull, within the box of the extent. A
    // label with no such place stays where it was placed.
    static void Separate(SVectorLabel& label, const std::vector<SLogicalRect>& taken,
        const QPolygon* hull, int extent);

    // Boat speed, apparent wind speed, true wind speed, true wind angle, apparent wind angle.
    std::array<SVectorLabel, 5> m_labels;
    // The font the labels' glyphs were laid out in.
    QFont m_font;
};
