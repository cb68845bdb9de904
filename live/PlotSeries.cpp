#include "PlotSeries.h"

#include "LogData.h"

#include <cmath>

void SPlotSeries::Add(
    double time, float speed, float from, float instrumentSpeed, float instrumentFrom)
{
    seconds.push_back(time);
    knots.push_back(speed);
    direction.push_back(from);
    instrumentKnots.push_back(instrumentSpeed);
    instrumentDirection.push_back(instrumentFrom);
}

SPlotSeries SeriesOf(const CLogData& log)
{
    SPlotSeries series;
    const std::size_t rows = log.Rows();
    bool timed = true;
    for (std::size_t row = 0; row < rows && timed; ++row)
        timed = log.RowSeconds(row).has_value();
    for (std::size_t row = 0; row < rows; ++row) {
        const CLogData::SPlotPoint& point = log.Plot()[row];
        series.Add(timed ? *log.RowSeconds(row) : NAN, point.knots, point.direction,
            point.instrumentKnots, point.instrumentDirection);
        if (!timed)
            series.lines.push_back(log.RowLine(row));
    }
    if (!timed)
        series.seconds.clear();
    return series;
}
