#include "PlotSeries.h"

#include "LogData.h"

#include <cmath>
#include <optional>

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
    // A row without a time, as those before the log's first RMC or ZDA, is drawn at the time
    // of the row before it, or of the first row with one.
    std::optional<double> time;
    for (std::size_t row = 0; row < rows && !time; ++row)
        time = log.RowSeconds(row);
    for (std::size_t row = 0; row < rows; ++row) {
        if (const std::optional<double> own = log.RowSeconds(row))
            time = own;
        const CLogData::SPlotPoint& point = log.Plot()[row];
        series.Add(time.value_or(NAN), point.knots, point.direction, point.instrumentKnots,
            point.instrumentDirection);
        if (!time)
            series.lines.push_back(log.RowLine(row));
    }
    if (!time)
        series.seconds.clear();
    return series;
}
