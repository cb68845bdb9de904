/*
 * Puts the triangle into translated sentences for assistive tools, with speeds to one decimal and
 * angles in whole degrees. The blank state is tested first and hides all values, even when the box
 * is greyed as well.
 */
#include "TriangleWords.h"

#include "FieldText.h"
#include "WindTriangle.h"

namespace {

QString Number(const char* format, double value)
{
    return QString::fromStdString(FormatField(format, value));
}

QString Speed(double knots)
{
    return Number("%.1f", knots);
}

QString Angle(double degrees)
{
    return Number("%.0f", degrees);
}

} // namespace

QString CTriangleWords::Name(const CWindTriangle& triangle, bool blank)
{
    if (blank)
        return tr("Wind triangle, blank");
    // Scale 0 reads as 10 knots and scale 3 as 40.
    return tr("Wind triangle, scale %1 knots").arg(10 * (triangle.m_scale + 1));
}

QString CTriangleWords::Description(const CWindTriangle& triangle, bool blank, bool greyed)
{
    if (blank)
        return tr("Blank until the edited values are computed.");
    QString side;
    switch (triangle.m_side) {
    case CWindTriangle::kPort:
        side = tr("to port");
        break;
    case CWindTriangle::kStarboard:
        side = tr("to starboard");
        break;
    case CWindTriangle::kCentreLine:
        side = tr("on the centre line");
        break;
    // For any other side the word stays empty, and the sentence ends after the bow.
    default:
        break;
    }
    if (greyed)
        return tr("Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. "
                  "True wind not known.")
            .arg(Speed(triangle.m_boatSpeed), Speed(triangle.m_appSpeed),
                Angle(triangle.m_appAngle), side);
    // The %4 stands twice, and the single arg call fills both places with the same side; the
    // values must stay in the order of their numbers.
    return tr("Boat speed %1 knots. Apparent wind %2 knots, %3 degrees off the bow %4. "
              "True wind %5 knots, %6 degrees off the bow %4.")
        .arg(Speed(triangle.m_boatSpeed), Speed(triangle.m_appSpeed), Angle(triangle.m_appAngle),
            side, Speed(triangle.m_trueSpeed), Angle(triangle.m_trueAngle));
}
