#include "StripPlot.h"

#include "Angles.h"
#include "ColorScheme.h"
#include "LogData.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {

constexpr int kLaneGap = 6;
// Rows further apart than this had no true wind between them.
constexpr double kGapSeconds = 10;

QString Degrees(double degrees)
{
    return QStringLiteral("%1\u00B0").arg(WrapDegrees(degrees), 3, 'f', 0, QLatin1Char('0'));
}

// The time of day of a log's clock, to the second or the minute.
QString ClockTime(double seconds, bool withSeconds)
{
    const auto day = static_cast<long long>(std::floor(seconds)) % 86400;
    const QString minutes = QStringLiteral("%1:%2")
                                .arg(day / 3600, 2, 10, QLatin1Char('0'))
                                .arg(day / 60 % 60, 2, 10, QLatin1Char('0'));
    return withSeconds ? minutes + QStringLiteral(":%1").arg(day % 60, 2, 10, QLatin1Char('0'))
                       : minutes;
}

// The least and the greatest of some values, and the first and last of them.
struct SRange
{
    float low = INFINITY, high = -INFINITY, first = NAN, last = NAN;

    bool Empty() const { return low > high; }
    void Add(float value)
    {
        if (Empty())
            first = value;
        low = std::min(low, value);
        high = std::max(high, value);
        last = value;
    }
};

} // namespace

CStripPlot::CStripPlot(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("True wind over the log"));
    Measure();
}

QSize CStripPlot::sizeHint() const
{
    return {600, fontMetrics().height() * 15};
}

QSize CStripPlot::minimumSizeHint() const
{
    return {200, fontMetrics().height() * 9};
}

void CStripPlot::SetLog(const std::shared_ptr<const CLogData>& log)
{
    SetSeries(log ? SeriesOf(*log) : SPlotSeries());
    m_marker = 0;
}

void CStripPlot::SetSeries(SPlotSeries series)
{
    m_series = std::move(series);
    m_marker.reset();
    Measure();
    m_picture = QImage();
    // The pointer reads the new rows where it stands.
    ReadAt(m_pointer);
    update();
}

void CStripPlot::Measure()
{
    UnwrapDegrees(m_series.direction);
    UnwrapBeside(m_series.instrumentDirection, m_series.direction);

    float highest = 0;
    for (const std::vector<float>* series : {&m_series.knots, &m_series.instrumentKnots})
        for (const float knots : *series)
            highest = std::max(highest, knots);
    m_speedAxis = RoundAxis(0, std::max(1.0f, highest), 4, DecimalSteps(highest));
    m_anyInstruments = std::any_of(m_series.instrumentKnots.begin(), m_series.instrumentKnots.end(),
        [](float knots) { return !std::isnan(knots); });
    // The lane holds all but the rarest outliers, which it draws at its edges.
    std::vector<float> directions;
    for (const std::vector<float>* series : {&m_series.direction, &m_series.instrumentDirection})
        std::copy_if(series->begin(), series->end(), std::back_inserter(directions),
            [](float value) { return !std::isnan(value); });
    m_anyDirection = !directions.empty();
    const auto quantile = [&directions](double share) {
        const auto at = directions.begin()
            + static_cast<std::ptrdiff_t>(share * static_cast<double>(directions.size() - 1));
        std::nth_element(directions.begin(), at, directions.end());
        return static_cast<double>(*at);
    };
    const double low = m_anyDirection ? quantile(0.005) : 170;
    const double high = m_anyDirection ? quantile(0.995) : 190;
    // At least 20 degrees, so that a steady wind does not fill the lane with its noise.
    const double middle = (low + high) / 2, half = std::max(10.0, (high - low) / 2);
    m_directionAxis = RoundAxis(middle - half, middle + half, 5, DegreeSteps());
    // Written across the lane it leaves empty, and told to screen readers.
    setAccessibleDescription(m_series.Rows() == 0 ? tr("No true wind")
            : m_anyDirection                      ? QString()
                             : tr("No direction: no heading came with the wind"));

    m_timeSpan = m_series.span;
    const std::vector<double>& seconds = m_series.seconds;
    if (!m_timeSpan && !seconds.empty() && seconds.back() > seconds.front())
        m_timeSpan = std::pair {seconds.front(), seconds.back()};
    if (seconds.empty())
        m_timeSpan.reset();
}

std::optional<SPlotAxis> CStripPlot::TimeAxis() const
{
    if (!m_timeSpan)
        return std::nullopt;
    // As many ticks as their labels leave room for.
    const int label = fontMetrics().horizontalAdvance(QStringLiteral("88:88:88")) * 2;
    const int most = std::max(1, SpeedLane().width() / label);
    SPlotAxis axis = RoundAxis(m_timeSpan->first, m_timeSpan->second, most, ClockSteps());
    // The ticks within the log, the axis itself its span.
    const double step = axis.step;
    axis.low = std::ceil(m_timeSpan->first / step) * step;
    axis.high = std::floor(m_timeSpan->second / step) * step;
    return axis;
}

double CStripPlot::Place(std::size_t row) const
{
    if (m_timeSpan)
        return (m_series.seconds[row] - m_timeSpan->first)
            / (m_timeSpan->second - m_timeSpan->first);
    return (row + 0.5) / static_cast<double>(m_series.Rows());
}

bool CStripPlot::GapBefore(std::size_t row) const
{
    return m_timeSpan && row > 0 && m_series.seconds[row] - m_series.seconds[row - 1] > kGapSeconds;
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        m_picture = QImage();
    QWidget::changeEvent(event);
}

int CStripPlot::Margin() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("360\u00B0")) + 6;
}

QRect CStripPlot::SpeedLane() const
{
    const int line = fontMetrics().height();
    // A title line above each lane, and the clock's line below them.
    const QRect area = rect().adjusted(Margin(), line, -8, -line - 4);
    return {area.left(), area.top(), area.width(), (area.height() - kLaneGap - line) / 2};
}

QRect CStripPlot::DirectionLane() const
{
    const QRect speed = SpeedLane();
    return speed.translated(0, speed.height() + kLaneGap + fontMetrics().height());
}

std::size_t CStripPlot::RowAt(int x) const
{
    if (m_series.Rows() == 0)
        return 0;
    const QRect lane = SpeedLane();
    const double share = std::clamp(double(x - lane.left()) / std::max(lane.width(), 1), 0.0, 1.0);
    const std::size_t rows = m_series.Rows();
    if (!m_timeSpan)
        return std::min(static_cast<std::size_t>(share * rows), rows - 1);
    const double seconds = m_timeSpan->first + share * (m_timeSpan->second - m_timeSpan->first);
    const std::vector<double>& times = m_series.seconds;
    auto after = std::lower_bound(times.begin(), times.end(), seconds);
    if (after == times.end()
        || (after != times.begin() && seconds - *std::prev(after) < *after - seconds))
        --after;
    return static_cast<std::size_t>(after - times.begin());
}

void CStripPlot::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.size() != size() * ratio || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(size() * ratio, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
        QPainter picture(&m_picture);
        DrawPicture(picture);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
    if (m_series.Rows() == 0)
        return;
    const SColorScheme& colours = SColorScheme::For(palette());
    const QRect speed = SpeedLane(), direction = DirectionLane();
    const auto across = [&](std::size_t row) {
        return speed.left() + static_cast<int>(Place(row) * (speed.width() - 1));
    };
    // The shown row, over both lanes.
    if (m_marker && *m_marker < m_series.Rows()) {
        painter.setPen(QPen(QColor(colours.plotMarker), 2));
        const int marker = across(*m_marker);
        painter.drawLine(marker, speed.top(), marker, direction.bottom());
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (!m_pointer)
        return;
    // The pointer's row and what it reads, right of the direction lane's title.
    painter.setPen(QPen(QColor(colours.plotText), 1, Qt::DotLine));
    const int at = across(RowAt(*m_pointer));
    painter.drawLine(at, speed.top(), at, direction.bottom());
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(QColor(colours.plotText));
    painter.drawText(direction.right() - metrics.horizontalAdvance(m_reading),
        direction.top() - metrics.descent() - 1, m_reading);
}

void CStripPlot::DrawPicture(QPainter& painter) const
{
    const SColorScheme& colours = SColorScheme::For(palette());
    painter.fillRect(rect(), QColor(colours.plotBackground));
    const QRect speed = SpeedLane(), direction = DirectionLane();
    DrawGaps(painter, speed);
    DrawGaps(painter, direction);
    DrawLane(painter, speed, tr("True wind speed, knots"), m_speedAxis, false);
    DrawLane(painter, direction, tr("True wind direction"), m_directionAxis, true);
    DrawTimeAxis(painter);

    // The legend, right of the speed lane's title.
    const QString computed = tr("computed"), instruments = tr("instruments");
    const QFontMetrics metrics = fontMetrics();
    int x = speed.right();
    for (const auto& [text, colour, shown] :
        {std::tuple {instruments, colours.plotInstruments, m_anyInstruments},
            std::tuple {computed, colours.plotComputed, true}}) {
        if (!shown)
            continue;
        x -= metrics.horizontalAdvance(text);
        painter.setPen(QColor(colour));
        painter.drawText(x, speed.top() - metrics.descent() - 1, text);
        painter.fillRect(x - metrics.height(), speed.top() - metrics.height() / 2 - 1,
            metrics.height() * 3 / 4, 2, QColor(colour));
        x -= metrics.height() + metrics.horizontalAdvance(QStringLiteral("  "));
    }

    if (m_series.Rows() == 0) {
        DrawEmpty(painter, speed, accessibleDescription());
        return;
    }
    DrawSeries(painter, speed, m_series.instrumentKnots, m_speedAxis, colours.plotInstruments);
    DrawSeries(painter, speed, m_series.knots, m_speedAxis, colours.plotComputed);
    if (!m_anyDirection) {
        DrawEmpty(painter, direction, accessibleDescription());
        return;
    }
    DrawSeries(
        painter, direction, m_series.instrumentDirection, m_directionAxis, colours.plotInstruments);
    DrawSeries(painter, direction, m_series.direction, m_directionAxis, colours.plotComputed);
}

void CStripPlot::DrawLane(QPainter& painter, const QRect& lane, const QString& title,
    const SPlotAxis& axis, bool degrees) const
{
    const QFontMetrics metrics = fontMetrics();
    const SColorScheme& colours = SColorScheme::For(palette());
    painter.setPen(QColor(colours.plotText));
    painter.drawText(lane.left(), lane.top() - metrics.descent() - 1, title);
    painter.setPen(QColor(colours.plotGrid));
    painter.drawRect(lane.adjusted(0, 0, -1, -1));
    // Upwards, each label a line above the one before or left out.
    int lastTextY = INT_MAX;
    for (const double tick : axis.Ticks()) {
        const int y = lane.bottom() - qRound(axis.Share(tick) * (lane.height() - 1));
        painter.setPen(QColor(colours.plotGrid));
        painter.drawLine(lane.left(), y, lane.right(), y);
        const int textY
            = std::clamp(y + metrics.ascent() / 2, lane.top() + metrics.ascent(), lane.bottom());
        if (lastTextY - textY < metrics.height())
            continue;
        lastTextY = textY;
        painter.setPen(QColor(colours.plotText));
        const QString text = degrees ? Degrees(tick) : QString::number(tick);
        painter.drawText(lane.left() - 4 - metrics.horizontalAdvance(text), textY, text);
    }
}

void CStripPlot::DrawTimeAxis(QPainter& painter) const
{
    const std::optional<SPlotAxis> axis = TimeAxis();
    if (!axis)
        return;
    const SColorScheme& colours = SColorScheme::For(palette());
    const QRect speed = SpeedLane(), direction = DirectionLane();
    const QFontMetrics metrics = fontMetrics();
    const double span = m_timeSpan->second - m_timeSpan->first;
    for (const double tick : axis->Ticks()) {
        const int x
            = speed.left() + qRound((tick - m_timeSpan->first) / span * (speed.width() - 1));
        painter.setPen(QColor(colours.plotGrid));
        painter.drawLine(x, speed.top(), x, speed.bottom());
        painter.drawLine(x, direction.top(), x, direction.bottom() + 3);
        const QString text = ClockTime(tick, axis->step < 60);
        const int left = std::clamp(
            x - metrics.horizontalAdvance(text) / 2, 0, width() - metrics.horizontalAdvance(text));
        painter.setPen(QColor(colours.plotText));
        painter.drawText(left, direction.bottom() + 3 + metrics.ascent(), text);
    }
}

void CStripPlot::DrawGaps(QPainter& painter, const QRect& lane) const
{
    const QColor gap(SColorScheme::For(palette()).plotGap);
    for (std::size_t row = 1; row < m_series.Rows(); ++row) {
        if (!GapBefore(row))
            continue;
        const int from = lane.left() + qRound(Place(row - 1) * (lane.width() - 1)) + 1;
        const int to = lane.left() + qRound(Place(row) * (lane.width() - 1));
        painter.fillRect(QRect(QPoint(from, lane.top()), QPoint(to - 1, lane.bottom())), gap);
    }
}

void CStripPlot::DrawEmpty(QPainter& painter, const QRect& lane, const QString& why) const
{
    painter.setPen(QColor(SColorScheme::For(palette()).plotText));
    painter.drawText(lane, Qt::AlignCenter | Qt::TextWordWrap, why);
}

void CStripPlot::DrawSeries(QPainter& painter, const QRect& lane, const std::vector<float>& values,
    const SPlotAxis& axis, QRgb colour) const
{
    const qreal ratio = devicePixelRatioF();
    painter.save();
    // From here on in device pixels.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(colour), 1));
    const QRect device(qRound(lane.left() * ratio), qRound(lane.top() * ratio),
        qRound(lane.width() * ratio), qRound(lane.height() * ratio));
    const auto y = [&](double v) {
        const double share = std::clamp(axis.Share(v), 0.0, 1.0);
        return device.bottom() - qRound(share * (device.height() - 1));
    };
    const auto columnOf = [&](std::size_t row) {
        return device.left() + static_cast<int>(Place(row) * (device.width() - 1));
    };
    // The column being gathered, and the last value of the one before when it joins.
    SRange column;
    int columnX = 0;
    std::optional<QPoint> joined;
    const auto drawColumn = [&] {
        if (column.Empty())
            return;
        if (joined)
            painter.drawLine(*joined, QPoint(columnX, y(column.first)));
        painter.drawLine(columnX, y(column.low), columnX, y(column.high));
        joined = QPoint(columnX, y(column.last));
    };
    for (std::size_t row = 0; row < values.size(); ++row) {
        const float value = values[row];
        const int x = columnOf(row);
        if (std::isnan(value) || GapBefore(row) || x != columnX) {
            drawColumn();
            column = SRange();
            columnX = x;
            if (std::isnan(value) || GapBefore(row))
                joined.reset();
        }
        if (!std::isnan(value))
            column.Add(value);
    }
    drawColumn();
    painter.restore();
}

void CStripPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_series.Rows() > 0)
        emit RowPicked(RowAt(event->position().toPoint().x()));
}

void CStripPlot::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton && m_series.Rows() > 0)
        emit RowPicked(RowAt(at.x()));
    const bool over = at.y() >= SpeedLane().top() && at.y() <= DirectionLane().bottom()
        && at.x() >= SpeedLane().left() && at.x() <= SpeedLane().right();
    ReadAt(over ? std::optional<int>(at.x()) : std::nullopt);
}

void CStripPlot::keyPressEvent(QKeyEvent* event)
{
    if (m_series.Rows() == 0)
        return QWidget::keyPressEvent(event);
    const auto rows = static_cast<std::ptrdiff_t>(m_series.Rows());
    const std::ptrdiff_t pixel
        = std::max<std::ptrdiff_t>(rows / std::max(SpeedLane().width(), 1), 1);
    const std::ptrdiff_t tenth = std::max<std::ptrdiff_t>(rows / 10, 1);
    const auto marker = static_cast<std::ptrdiff_t>(m_marker.value_or(0));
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
    update();
    QWidget::focusInEvent(event);
}

void CStripPlot::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void CStripPlot::leaveEvent(QEvent* event)
{
    ReadAt(std::nullopt);
    QWidget::leaveEvent(event);
}

void CStripPlot::ReadAt(std::optional<int> x)
{
    m_pointer = m_series.Rows() > 0 ? x : std::nullopt;
    m_reading.clear();
    if (m_pointer) {
        const std::size_t row = RowAt(*m_pointer);
        QStringList parts;
        parts << (m_series.seconds.empty() ? tr("line %1").arg(m_series.lines[row])
                                           : ClockTime(m_series.seconds[row], true));
        parts << tr("%1 kn").arg(m_series.knots[row], 0, 'f', 1);
        if (!std::isnan(m_series.direction[row]))
            parts << Degrees(m_series.direction[row]);
        m_reading = parts.join(QStringLiteral("  "));
    }
    update();
}
