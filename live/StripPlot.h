#pragma once

#include "LogData.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

// The whole log at a glance: the true wind speed above and its direction below, both as computed
// and as the instruments gave them, with the shown row marked. The data are drawn in device
// pixels, so that they stay sharp at any pixel ratio. A click or a drag picks a row, and so do
// the arrow keys, by a pixel's rows, Page Up and Page Down, by a tenth of the log, and Home and
// End.
class CStripPlot : public QWidget
{
    Q_OBJECT

public:
    explicit CStripPlot(QWidget* parent = nullptr);

    void SetLog(std::shared_ptr<const CLogData> log);
    void SetMarker(std::size_t row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The area of the two lanes, in the widget's pixels.
    QRect SpeedLane() const;
    QRect DirectionLane() const;
    // The highest speed of the speed lane.
    double SpeedScale() const { return m_speedScale; }
    // The direction in the middle of the direction lane: the log's mean, in tens of degrees,
    // so that the lane wraps where the wind seldom blows from.
    double DirectionCentre() const { return m_directionCentre; }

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

private:
    void PickAt(int x);
    // All but the marker, in the picture kept between paints.
    void DrawPicture(QPainter& painter) const;
    void DrawLane(
        QPainter& painter, const QRect& lane, const QString& title, const QStringList& ticks) const;
    // One value of the plot points over a lane from 0 to top, in device pixels: a line through
    // the rows, or where there are more rows than pixels, each pixel column from the least to the
    // greatest of its rows. A direction is turned by shift and wraps at 360.
    void DrawSeries(QPainter& painter, const QRect& lane, float CLogData::SPlotPoint::* value,
        double top, std::optional<double> shift, QRgb colour) const;
    int Margin() const;

    std::shared_ptr<const CLogData> m_log;
    // The lanes and the log drawn at the widget's size and pixel ratio, the same for every row.
    QImage m_picture;
    std::size_t m_marker = 0;
    double m_speedScale = 10;
    double m_directionCentre = 180;
};
