/*
 * Draws the speed and direction lanes of a log into a kept picture, and on each paint lays the
 * marker and the focus frame over it. A new log, font, size or pixel ratio makes the next paint
 * redraw the picture, while SetMarker only repaints. Mouse and keys do not move the marker
 * themselves: they emit RowPicked, and the marker stays until SetMarker or SetLog is called.
 * Painting and picking take their geometry from the same lane rectangles.
 */
#include "StripPlot.h"

#include "Angles.h"
#include "Palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kLaneGap = 6;
// The instruments' own true wind beside the computed one (Palette::kTruePen), the grid and the
// mark of the shown row.
constexpr QRgb kInstrumentPlot = qRgb(230, 120, 0);
constexpr QRgb kPlotGrid = qRgb(200, 200, 200);
constexpr QRgb kPlotMarker = qRgb(200, 0, 0);

// Wrapping makes tick values beyond the circle read as compass directions: 450 is written as 090.
QString Degrees(double degrees)
{
    return QStringLiteral("%1\u00B0").arg(WrapDegrees(degrees), 3, 'f', 0, QLatin1Char('0'));
}

// The least and the greatest of some values, and the last of them.
struct SRange
{
    // Starts with low above high, which is what Empty tests; the first Add sets both. Callers keep
    // out values that are not a number.
    float low = INFINITY, high = -INFINITY, last = NAN;

    bool Empty() const { return low > high; }
    void Add(float value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
        last = value;
    }
};

} // namespace

CStripPlot::CStripPlot(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent covers the whole widget with the picture, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without a focus policy the widget would get no key events.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("True wind over the log"));
}

QSize CStripPlot::sizeHint() const
{
    return {600, fontMetrics().height() * 14};
}

QSize CStripPlot::minimumSizeHint() const
{
    return {200, fontMetrics().height() * 8};
}

void CStripPlot::SetLog(std::shared_ptr<const CLogData> log)
{
    m_log = std::move(log);
    // The old row may lie beyond the end of the new log.
    m_marker = 0;
    // In steps of 5 knots.
    m_speedScale = std::max(5.0, m_log ? std::ceil(m_log->HighestKnots() / 5.0) * 5 : 0.0);
    // A mean of 223 gives the centre 220, and 357 rounds to 360, which wraps to 0. Without a mean
    // the centre is 180.
    const double mean = m_log ? m_log->MeanDirection().value_or(180) : 180;
    m_directionCentre = WrapDegrees(std::round(mean / 10) * 10);
    // A null image has no size to match the widget's, so the next paint draws it anew.
    m_picture = QImage();
    update();
}

void CStripPlot::SetMarker(std::size_t row)
{
    if (row == m_marker)
        return;
    m_marker = row;
    update();
}

void CStripPlot::changeEvent(QEvent* event)
{
    // The margin and the lanes are measured from the font, so the kept picture no longer fits
    // them.
    if (event->type() == QEvent::FontChange)
        m_picture = QImage();
    QWidget::changeEvent(event);
}

// Room for the widest tick label, the 4 pixels that DrawLane leaves between label and lane, and 2
// to spare.
int CStripPlot::Margin() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("360\u00B0")) + 6;
}

QRect CStripPlot::SpeedLane() const
{
    // One text line is kept above each lane for its title. With text 14 high in a widget 200 high,
    // the area is 200 - 14 - 7 = 179 and each lane (179 - 6 - 14) / 2 = 79.
    const int title = fontMetrics().height();
    const QRect area = rect().adjusted(Margin(), title, -4, -fontMetrics().height() / 2);
    return {area.left(), area.top(), area.width(), (area.height() - kLaneGap - title) / 2};
}

QRect CStripPlot::DirectionLane() const
{
    // Moved down only, so a row has the same x in both lanes; the marker and PickAt rely on this.
    const QRect speed = SpeedLane();
    return speed.translated(0, speed.height() + kLaneGap + fontMetrics().height());
}

void CStripPlot::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is measured in device pixels: at ratio 1.5 a widget of 600 by 200 needs 900 by
    // 300.
    if (m_picture.size() != size() * ratio || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        QPainter picture(&m_picture);
        DrawPicture(picture);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
    if (!m_log || m_log->Rows() == 0)
        return;
    // The shown row, over both lanes.
    const QRect speed = SpeedLane(), direction = DirectionLane();
    // The half puts the line in the middle of the row's share of the width: row 0 of 10 in a lane
    // 500 wide lies 25 pixels in.
    const double share = (m_marker + 0.5) / static_cast<double>(m_log->Rows());
    const int at = speed.left() + static_cast<int>(share * speed.width());
    painter.setPen(QPen(QColor(kPlotMarker), 2));
    painter.drawLine(at, speed.top(), at, direction.bottom());
    // Drawn here and not in the picture, so that a change of focus does not redraw the log.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CStripPlot::DrawPicture(QPainter& painter) const
{
    painter.fillRect(rect(), QColor(Palette::kWhite));
    const QRect speed = SpeedLane(), direction = DirectionLane();
    DrawLane(painter, speed, tr("True wind speed, knots"),
        {QString::number(m_speedScale, 'f', 0), QString::number(m_speedScale / 2, 'f', 0),
            QStringLiteral("0")});
    const double centre = m_directionCentre;
    DrawLane(painter, direction, tr("True wind direction"),
        {Degrees(centre + 180), Degrees(centre + 90), Degrees(centre), Degrees(centre - 90),
            Degrees(centre - 180)});

    // The legend, right of the titles.
    const QString computed = tr("computed"), instruments = tr("instruments");
    const QFontMetrics metrics = fontMetrics();
    // Laid out from the right edge: x moves left by each text's width before the text is drawn
    // there.
    int x = width() - 4;
    for (const auto& [text, colour] :
        {std::pair {instruments, kInstrumentPlot}, std::pair {computed, Palette::kTruePen}}) {
        x -= metrics.horizontalAdvance(text);
        painter.setPen(QColor(colour));
        painter.drawText(x, metrics.ascent(), text);
        x -= metrics.horizontalAdvance(QStringLiteral("  "));
    }

    if (!m_log || m_log->Rows() == 0)
        return;
    using Point = CLogData::SPlotPoint;
    // Turns the centre to 180, the middle of a lane from 0 to 360. With the centre at 270 the
    // shift is -90, and a direction of 300 is drawn at 210.
    const double shift = 180 - centre;
    // The instruments' series goes first, so that the computed one lies on top where they meet.
    DrawSeries(
        painter, speed, &Point::instrumentKnots, m_speedScale, std::nullopt, kInstrumentPlot);
    DrawSeries(painter, speed, &Point::knots, m_speedScale, std::nullopt, Palette::kTruePen);
    DrawSeries(painter, direction, &Point::instrumentDirection, 360, shift, kInstrumentPlot);
    DrawSeries(painter, direction, &Point::direction, 360, shift, Palette::kTruePen);
}

void CStripPlot::DrawLane(
    QPainter& painter, const QRect& lane, const QString& title, const QStringList& ticks) const
{
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(QColor(Palette::kBlack));
    painter.drawText(lane.left(), lane.top() - metrics.descent() - 1, title);
    painter.setPen(QColor(kPlotGrid));
    painter.drawRect(lane.adjusted(0, 0, -1, -1));
    for (int i = 0; i < ticks.size(); ++i) {
        // Spread over height - 1 so that the last tick falls on the lane's bottom row. At least
        // two ticks are needed, as one would divide by zero.
        const int y = lane.top() + (lane.height() - 1) * i / (ticks.size() - 1);
        painter.setPen(QColor(kPlotGrid));
        painter.drawLine(lane.left(), y, lane.right(), y);
        painter.setPen(QColor(Palette::kBlack));
        // Centred on its line, but held within the lane so that the top and bottom labels do not
        // run into a title.
        const int textY
            = std::clamp(y + metrics.ascent() / 2, lane.top() + metrics.ascent(), lane.bottom());
        painter.drawText(lane.left() - 4 - metrics.horizontalAdvance(ticks[i]), textY, ticks[i]);
    }
}

void CStripPlot::DrawSeries(QPainter& painter, const QRect& lane,
    float CLogData::SPlotPoint::* member, double top, std::optional<double> shift,
    QRgb colour) const
{
    // A shift does two jobs: it turns the values, and its presence marks the series as one that
    // wraps.
    const bool wraps = shift.has_value();
    const auto valueOf = [&](const CLogData::SPlotPoint& point) {
        const float v = point.*member;
        return wraps && !std::isnan(v) ? static_cast<float>(WrapDegrees(v + *shift)) : v;
    };
    const std::vector<CLogData::SPlotPoint>& points = m_log->Plot();
    const qreal ratio = devicePixelRatioF();
    painter.save();
    // From here on in device pixels.
    painter.scale(1 / ratio, 1 / ratio);
    // Without smoothing, the one-pixel pen fills whole device pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour), 1));
    const QRect device(qRound(lane.left() * ratio), qRound(lane.top() * ratio),
        qRound(lane.width() * ratio), qRound(lane.height() * ratio));
    // Widget y grows downward, so 0 lies at the bottom. Values beyond 0 or top are held at the
    // lane's edge.
    const auto y = [&](double v) {
        const double share = std::clamp(v / top, 0.0, 1.0);
        return device.bottom() - qRound(share * (device.height() - 1));
    };
    const std::size_t rows = points.size();
    const std::size_t columns = static_cast<std::size_t>(std::max(device.width(), 1));
    if (rows <= columns) {
        QPoint previous;
        bool havePrevious = false;
        for (std::size_t i = 0; i < rows; ++i) {
            const float v = valueOf(points[i]);
            if (std::isnan(v)) {
                // An unknown value breaks the line, and the next known one starts a new piece.
                havePrevious = false;
                continue;
            }
            // The middle of the row's share, as for the marker: row 0 of 10 over 500 columns lies
            // at 500 / 20 = 25.
            const QPoint point(
                device.left() + static_cast<int>((2 * i + 1) * columns / (2 * rows)), y(v));
            // A step of more than half the lane is taken as a passage through its edge, such as
            // 350 to 10, and is not drawn as a line down the lane.
            const bool jumps
                = wraps && havePrevious && std::abs(point.y() - previous.y()) > device.height() / 2;
            // A value with nothing to join is still drawn, as a single point.
            if (havePrevious && !jumps)
                painter.drawLine(previous, point);
            else
                painter.drawPoint(point);
            previous = point;
            havePrevious = true;
        }
        painter.restore();
        return;
    }
    float last = NAN;
    for (std::size_t column = 0; column < columns; ++column) {
        // turned holds the same values half a turn on, where those on both sides of 0 lie
        // together: 350 and 10 become 170 and 190.
        SRange range, turned;
        // There are more rows than columns here, so each column gets at least one row, and no row
        // is used twice. Ten rows over 4 columns fall as 0-1, 2-4, 5-6 and 7-9.
        for (std::size_t i = column * rows / columns; i < (column + 1) * rows / columns; ++i) {
            const float v = valueOf(points[i]);
            if (std::isnan(v))
                continue;
            range.Add(v);
            turned.Add(std::fmod(v + 180.0f, 360.0f));
        }
        const int x = device.left() + static_cast<int>(column);
        if (range.Empty()) {
            // A column without known values is a gap that the next column must not be joined
            // across.
            last = NAN;
            continue;
        }
        // Only values more than half the lane apart can be nearer across north; the turned
        // values' rounding makes a span of less look shorter that way by a hair.
        const float span = range.high - range.low;
        // 350 and 10 span 340 as they stand but 20 when turned, so the column is drawn from 350 to
        // 360 and from 0 to 10.
        if (wraps && span > 180 && turned.high - turned.low < span) {
            // Across north: from the least up to 360, and from 0 up to the greatest.
            painter.drawLine(x, y(turned.low + 180), x, y(360));
            painter.drawLine(x, y(0), x, y(turned.high - 180));
        } else {
            // Joined to the column before, unless the line would cross the lane to get there.
            if (!std::isnan(last) && (!wraps || std::abs(last - range.low) < 180)) {
                range.low = std::min(range.low, last);
                range.high = std::max(range.high, last);
            }
            painter.drawLine(x, y(range.low), x, y(range.high));
        }
        // The last known value of the column's own rows; stretching the range to meet the column
        // before does not change it.
        last = range.last;
    }
    painter.restore();
}

void CStripPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PickAt(event->position().toPoint().x());
}

void CStripPlot::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports the buttons held down in buttons(), not in button().
    if (event->buttons() & Qt::LeftButton)
        PickAt(event->position().toPoint().x());
}

void CStripPlot::keyPressEvent(QKeyEvent* event)
{
    // Keys that are not used go to the base class, which ignores them so that a parent can take
    // them.
    if (!m_log || m_log->Rows() == 0)
        return QWidget::keyPressEvent(event);
    const auto rows = static_cast<std::ptrdiff_t>(m_log->Rows());
    // At least one row, so that the arrows still move in a log with fewer rows than pixels. For
    // 5000 rows over 500 pixels a press moves 10.
    const std::ptrdiff_t pixel
        = std::max<std::ptrdiff_t>(rows / std::max(SpeedLane().width(), 1), 1);
    const std::ptrdiff_t tenth = std::max<std::ptrdiff_t>(rows / 10, 1);
    // Signed, because a step left from row 0 goes below zero before the clamp brings it back; an
    // unsigned row would wrap to a huge one.
    const auto marker = static_cast<std::ptrdiff_t>(m_marker);
    std::ptrdiff_t row = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        row = marker - pixel;
        break;
    case Qt::Key_Right:
        row = marker + pixel;
        break;
    case Qt::Key_PageUp:
        row = marker - tenth;
        break;
    case Qt::Key_PageDown:
        row = marker + tenth;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = rows - 1;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    emit RowPicked(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(row, 0, rows - 1)));
}

void CStripPlot::focusInEvent(QFocusEvent* event)
{
    // The focus frame is part of the paint, so it must be asked for when the focus comes or goes.
    update();
    QWidget::focusInEvent(event);
}

void CStripPlot::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void CStripPlot::PickAt(int x)
{
    if (!m_log || m_log->Rows() == 0)
        return;
    const QRect lane = SpeedLane();
    // A drag can leave the lane; it then picks the first or the last row.
    const double share = std::clamp(double(x - lane.left()) / std::max(lane.width(), 1), 0.0, 1.0);
    // At the right edge the share is 1 and the product is the row count, one past the last row. In
    // a lane 500 wide with 1000 rows, 125 pixels in picks row 250.
    const std::size_t row
        = std::min(static_cast<std::size_t>(share * m_log->Rows()), m_log->Rows() - 1);
    emit RowPicked(row);
}
