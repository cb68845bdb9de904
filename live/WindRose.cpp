#include "WindRose.h"

#include "Angles.h"
#include "FieldText.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The compass points drawn on the rose, clockwise from north.
constexpr const char* kCardinals[]
    = {QT_TRANSLATE_NOOP("CWindRose", "N"), QT_TRANSLATE_NOOP("CWindRose", "E"),
        QT_TRANSLATE_NOOP("CWindRose", "S"), QT_TRANSLATE_NOOP("CWindRose", "W")};

// The point at a distance from the centre, at an angle clockwise from up.
QPointF Polar(const QPointF& centre, double radius, double degrees)
{
    const double radians = DegreesToRadians(degrees);
    return centre + QPointF(std::sin(radians), -std::cos(radians)) * radius;
}

// The side and size of an angle off the bow, as screen readers hear it.
QString AngleWords(double angle)
{
    const QString degrees = QString::number(std::lround(std::fabs(angle)));
    return angle < 0 ? CWindRose::tr("%1 degrees to port").arg(degrees)
                     : CWindRose::tr("%1 degrees to starboard").arg(degrees);
}

} // namespace

CWindRose::CWindRose(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumSize(fontMetrics().height() * 8, fontMetrics().height() * 8);
    setAccessibleName(tr("Wind rose"));
    Describe();
}

QSize CWindRose::sizeHint() const
{
    const int side = fontMetrics().height() * 16;
    return {side, side};
}

void CWindRose::SetOrientation(Orientation orientation)
{
    m_orientation = orientation;
    Describe();
    update();
}

void CWindRose::Show(const std::optional<SWinds>& winds)
{
    m_winds = winds;
    Describe();
    update();
}

void CWindRose::SetStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    Describe();
    update();
}

double CWindRose::BowTurn() const
{
    if (m_orientation == Orientation::kNorthUp && m_winds && m_winds->heading)
        return *m_winds->heading;
    return 0;
}

QColor CWindRose::Colour(QPalette::ColorRole role) const
{
    return palette().color(m_stale ? QPalette::Disabled : QPalette::Active, role);
}

void CWindRose::Describe()
{
    const bool northUp = m_orientation == Orientation::kNorthUp && m_winds && m_winds->heading;
    QStringList words {northUp ? tr("North up") : tr("Head up")};
    if (m_winds) {
        words << tr("Apparent wind %1").arg(AngleWords(m_winds->apparentAngle));
        if (std::isfinite(m_winds->trueAngle))
            words << tr("True wind %1").arg(AngleWords(m_winds->trueAngle));
        if (m_winds->trueDirection)
            words << tr("from %1").arg(
                QString::fromStdString(FormatDirection(*m_winds->trueDirection)));
    } else {
        words << tr("No wind");
    }
    if (m_stale)
        words << tr("Stale");
    setAccessibleDescription(words.join(QStringLiteral(". ")));
}

void CWindRose::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double letter = fontMetrics().height();
    const double radius = std::max(1.0, std::min(width(), height()) / 2.0 - letter * 1.6);
    const QColor text = Colour(QPalette::WindowText);
    const double line = std::max(1.5, radius / 90);

    // The rose: north turned to its place when the heading is known, else marks off the bow.
    const std::optional<double> heading = m_winds ? m_winds->heading : std::nullopt;
    const double north = heading ? BowTurn() - *heading : 0;
    painter.setPen(QPen(text, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double inner = radius * (degrees % 30 == 0 ? 0.9 : 0.95);
        painter.drawLine(
            Polar(centre, inner, north + degrees), Polar(centre, radius, north + degrees));
    }
    if (heading) {
        QFont cardinal = font();
        cardinal.setBold(true);
        cardinal.setPixelSize(std::max(1, int(radius / 8)));
        painter.setFont(cardinal);
        for (int point = 0; point < 4; ++point) {
            const QPointF at = Polar(centre, radius * 0.78, north + point * 90);
            const QRectF box(at.x() - radius / 6, at.y() - radius / 6, radius / 3, radius / 3);
            painter.drawText(box, Qt::AlignCenter, tr(kCardinals[point]));
        }
    }

    // The boat, its bow at the bow's turn.
    const double bow = BowTurn();
    const QPointF hull[] = {{0, -0.4}, {0.12, -0.12}, {0.11, 0.3}, {-0.11, 0.3}, {-0.12, -0.12}};
    QPolygonF boat;
    for (const QPointF& corner : hull)
        boat << Polar(centre, std::hypot(corner.x(), corner.y()) * radius,
            bow + RadiansToDegrees(std::atan2(corner.x(), -corner.y())));
    painter.setBrush(Colour(QPalette::Button));
    painter.drawPolygon(boat);
    if (!m_winds)
        return;

    // The winds as pointers from the rose towards the boat, each with its letter outside.
    QFont mark = font();
    mark.setBold(true);
    mark.setPixelSize(std::max(1, int(letter * 1.2)));
    painter.setFont(mark);
    const auto pointer = [&](double angle, QPalette::ColorRole role, const QString& name) {
        // A calm has no true wind angle.
        if (!std::isfinite(angle))
            return;
        const double at = bow + angle;
        const QColor colour = Colour(role);
        painter.setPen(QPen(colour, line * 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Polar(centre, radius * 0.97, at), Polar(centre, radius * 0.5, at));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QPointF head[] = {Polar(centre, radius * 0.45, at),
            Polar(centre, radius * 0.58, at - 5), Polar(centre, radius * 0.58, at + 5)};
        painter.drawPolygon(head, 3);
        painter.setPen(colour);
        const QPointF label = Polar(centre, radius + letter * 0.8, at);
        painter.drawText(QRectF(label.x() - letter, label.y() - letter, letter * 2, letter * 2),
            Qt::AlignCenter, name);
    };
    //: The letter at the apparent wind's pointer on the wind rose.
    pointer(m_winds->apparentAngle, QPalette::Link, tr("A"));
    //: The letter at the true wind's pointer on the wind rose.
    pointer(m_winds->trueAngle, QPalette::WindowText, tr("T"));

    // The true wind direction on the rose, a mark inside its ring.
    if (m_winds->trueDirection && heading) {
        const double at = north + *m_winds->trueDirection;
        const QPointF mark[] = {Polar(centre, radius * 0.88, at), Polar(centre, radius, at - 4),
            Polar(centre, radius, at + 4)};
        painter.setPen(QPen(text, line));
        painter.setBrush(Colour(QPalette::Link));
        painter.drawPolygon(mark, 3);
    }
}
