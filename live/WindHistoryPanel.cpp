/*
 * Shows the true wind of the last minutes as a line of text above a strip plot. Each call of Show
 * asks the history for a summary and a series over the same span, ending at the caller's time, and
 * hands them to the labels and the plot. The span chosen and the time last drawn are the state
 * that SetMinutes and Show share.
 */
#include "WindHistoryPanel.h"

#include "LiveWindHistory.h"
#include "StripPlot.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Below this the direction is told as steady.
constexpr double kLeastShift = 0.5;

QString Degrees(double degrees)
{
    // Padded to three digits as a compass bearing: 7.4 gives 007°.
    return QStringLiteral("%1\u00B0").arg(std::round(degrees), 3, 'f', 0, QLatin1Char('0'));
}

QString SummaryText(const std::optional<SWindSummary>& summary)
{
    if (!summary)
        return CWindHistoryPanel::tr("No true wind in the span yet");
    QStringList lines {CWindHistoryPanel::tr("Speed: mean %1 kn, least %2, most %3")
            .arg(summary->knots.mean, 0, 'f', 1)
            .arg(summary->knots.least, 0, 'f', 1)
            .arg(summary->knots.most, 0, 'f', 1)};
    if (const std::optional<SWindSummary::SRange>& direction = summary->direction)
        lines << CWindHistoryPanel::tr("Direction: mean %1, from %2 to %3")
                     .arg(Degrees(direction->mean), Degrees(direction->least),
                         Degrees(direction->most));
    else
        lines << CWindHistoryPanel::tr("Direction unknown: no heading came with the wind");
    if (const std::optional<double> shift = summary->shift) {
        const QString size = QStringLiteral("%1\u00B0").arg(std::abs(*shift), 0, 'f', 0);
        // The sign picks the word and the size is told without it: -12 reads as backed 12°, 0.3 as
        // steady.
        lines << (std::abs(*shift) < kLeastShift ? CWindHistoryPanel::tr("Steady since the start")
                : *shift > 0 ? CWindHistoryPanel::tr("Veered %1 since the start").arg(size)
                             : CWindHistoryPanel::tr("Backed %1 since the start").arg(size));
    }
    return lines.join(QStringLiteral("  \u00B7  "));
}

} // namespace

bool CWindHistoryPanel::IsSpan(int minutes)
{
    return std::find(std::begin(kMinutes), std::end(kMinutes), minutes) != std::end(kMinutes);
}

CWindHistoryPanel::CWindHistoryPanel(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_summary(new QLabel(this))
    , m_plot(new CStripPlot(this))
{
    m_summary->setAccessibleName(tr("Wind history"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_plot->setAccessibleName(tr("True wind over the span"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_summary);
    layout->addWidget(m_plot, 1);
    // Writes the first title, so the initial m_minutes has to be one of kMinutes.
    SetMinutes(m_minutes);
}

void CWindHistoryPanel::SetMinutes(int minutes)
{
    if (!IsSpan(minutes))
        return;
    m_minutes = minutes;
    m_title->setText(tr("True wind of the last %1 minutes").arg(minutes));
    // Lets the next Show draw the new span at once, even within a second of the last drawing.
    m_drawnAt.reset();
}

void CWindHistoryPanel::Show(const CLiveWindHistory& history, double now)
{
    // Draws at most once a second of the caller's clock: after 100, 100.9 is skipped and 101
    // draws. A clock that went back, say to 99, draws at once.
    if (m_drawnAt && now >= *m_drawnAt && now < *m_drawnAt + 1)
        return;
    m_drawnAt = now;
    const double span = m_minutes * 60.0;
    m_summary->setText(SummaryText(history.Summary(now, span)));
    // The session's clock runs from no particular time: the plot shows the time of day.
    SPlotSeries series = history.Series(now, span);
    const QDateTime wall = QDateTime::currentDateTime();
    // Adding the UTC offset makes the sum read as local time when taken as UTC: 12:00 UTC at +2 h
    // becomes 14:00.
    const double toDay = wall.toMSecsSinceEpoch() / 1000.0 + wall.offsetFromUtc() - now;
    for (double& seconds : series.seconds)
        seconds += toDay;
    // The span moves with the points, or they would fall outside it; Series has to have set it.
    series.span = std::pair {series.span->first + toDay, series.span->second + toDay};
    m_plot->SetSeries(std::move(series));
}
