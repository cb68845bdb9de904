#pragma once

#include "PlotScale.h"
#include "PlotSeries.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

class CLogData;

// A log or a span of time at a glance: the true wind speed above and its direction below, both as
// computed and as the instruments gave them, over the clock, with a log's shown row marked.
// Directions are unwrapped, so that a wind veering through north draws on, and both lanes are
// scaled to what the log holds, at round ticks. The rows are placed by their time where the log
// gives one, so that a stretch without a true wind is a gap. The data are drawn in device pixels,
// so that they stay sharp at any pixel ratio. A click or a drag picks a row, and so do the arrow
// keys, by a pixel's rows, Page Up and Page Down, by a tenth of the rows, and Home and End; the
// pointer reads the values under it.
class CStripPlot : public QWidget
{
    Q_OBJECT

public:
    explicit CStripPlot(QWidget* parent = nullptr);

    // The whole log, its first row marked.
    void SetLog(const std::shared_ptr<const CLogData>& log);
    // Rows without a marker.
    void SetSeries(SPlotSeries series);
    void SetMarker(std::size_t row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The area of the two lanes, in the widget's pixels.
    QRect SpeedLane() const;
    QRect DirectionLane() const;
    // The lanes' axes, the direction's in unwrapped degrees, and the time's in the rows' seconds
    // when they have times.
    const SPlotAxis& SpeedAxis() const { return m_speedAxis; }
    const SPlotAxis& DirectionAxis() const { return m_directionAxis; }
    std::optional<SPlotAxis> TimeAxis() const;
    // The row whose place is nearest a point of the widget across the lanes.
    std::size_t RowAt(int x) const;
    // What the pointer reads, or nothing while it is off the lanes.
    QString Reading() const { return m_reading; }

signals:
    void RowPicked(std::size_t row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The unwrapped directions and the axes, once a series.
    void Measure();
    void ReadAt(std::optional<int> x);
    // Where a row lies across the lanes, from 0 to 1.
    double Place(std::size_t row) const;
    // All but the marker and the reading, in the picture kept between paints.
    void DrawPicture(QPainter& painter) const;
    void DrawLane(QPainter& painter, const QRect& lane, const QString& title, const SPlotAxis& axis,
        bool degrees) const;
    void DrawTimeAxis(QPainter& painter) const;
    // The stretches longer than a gap without a row, shaded.
    void DrawGaps(QPainter& painter, const QRect& lane) const;
    // A series over a lane in device pixels: each pixel column from the least to the greatest of
    // its rows, joined to the column before unless a gap or an unknown value lies between.
    void DrawSeries(QPainter& painter, const QRect& lane, const std::vector<float>& values,
        const SPlotAxis& axis, QRgb colour) const;
    // Why a lane shows nothing, written across it.
    void DrawEmpty(QPainter& painter, const QRect& lane, const QString& why) const;
    bool GapBefore(std::size_t row) const;
    int Margin() const;

    // With its directions unwrapped.
    SPlotSeries m_series;
    SPlotAxis m_speedAxis, m_directionAxis;
    // The first and last rows' times, when every row has one and they differ.
    std::optional<std::pair<double, double>> m_timeSpan;
    bool m_anyDirection = false;
    bool m_anyInstruments = false;
    // The lanes and the log drawn at the widget's size and pixel ratio, the same for every row.
    QImage m_picture;
    std::optional<std::size_t> m_marker;
    std::optional<int> m_pointer;
    QString m_reading;
};
