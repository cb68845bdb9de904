/*
 * Shows a log's position as a slider, a time text and a strip plot, with controls to play it. The
 * slider holds the current row: a pick in the plot moves the slider, whose change updates the text
 * and the marker and emits RowChosen. SetLog and ShowRow set the slider with its signals blocked,
 * so they do not come back as a user's choice. The play button only emits a request; its text
 * changes when ShowPlaying is called.
 */
#include "LogPanel.h"

#include "LogData.h"
#include "LogTime.h"
#include "StripPlot.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

constexpr double kSpeeds[] = {1, 10, 60};

} // namespace

QString LogTimeText(const CLogData& log, std::size_t row)
{
    const std::optional<double> seconds = log.RowSeconds(row);
    if (!seconds)
        return CLogPanel::tr("line %1").arg(log.RowLine(row));
    const bool dated = log.RowDated(row);
    // 2008-08-20T16:40:20Z, read more easily.
    QString text = QString::fromStdString(FormatLogTime(*seconds, dated));
    if (dated) {
        text.replace(QLatin1Char('T'), QLatin1Char(' '));
        // Drops the closing Z, which UTC replaces: 2008-08-20 16:40:20 UTC.
        text.chop(1);
        text += QStringLiteral(" UTC");
    }
    return text;
}

CLogPanel::CLogPanel(QWidget* parent)
    : QWidget(parent)
    , m_play(new QPushButton(tr("Pla&y"), this))
    , m_speedLabel(new QLabel(tr("&Rate:"), this))
    , m_speed(new QComboBox(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_time(new QLabel(this))
    , m_plot(new CStripPlot(this))
{
    m_play->setAccessibleName(tr("Play"));
    for (const double speed : kSpeeds)
        m_speed->addItem(tr("%1x").arg(speed), speed);
    m_speed->setAccessibleName(tr("Playback speed"));
    m_speedLabel->setBuddy(m_speed);
    m_slider->setAccessibleName(tr("Log position"));
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_time->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for a full date and time, so shorter texts do not change the slider's width.
    m_time->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88 88:88:88 UTC")));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_play, 0, 0);
    layout->addWidget(m_speedLabel, 0, 1);
    layout->addWidget(m_speed, 0, 2);
    layout->addWidget(m_slider, 0, 3);
    layout->addWidget(m_time, 0, 4);
    layout->addWidget(m_plot, 1, 0, 1, 5);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(1, 1);

    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_playing)
            emit PauseClicked();
        else
            emit PlayClicked();
    });
    // activated comes only from the user's choice, not from changes made by code.
    connect(m_speed, &QComboBox::activated, this, [this] { emit SpeedChosen(Speed()); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        ShowTime(std::size_t(value));
        m_plot->SetMarker(std::size_t(value));
        emit RowChosen(std::size_t(value));
    });
    connect(m_plot, &CStripPlot::RowPicked, this,
        [this](std::size_t row) { m_slider->setValue(int(row)); });
}

void CLogPanel::SetLog(std::shared_ptr<const CLogData> log)
{
    m_log = std::move(log);
    m_plot->SetLog(m_log);
    const int rows = m_log ? int(m_log->Rows()) : 0;
    // Blocked before setRange, since a smaller range can itself move the value and emit RowChosen.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, std::max(rows - 1, 0));
    // A twentieth of the log: 200 rows page by 10, and fewer than 20 rows by 1.
    m_slider->setPageStep(std::max(rows / 20, 1));
    m_slider->setValue(0);
    m_slider->setEnabled(rows > 0);
    // Playing needs a second row to move on to.
    m_play->setEnabled(rows > 1);
    ShowTime(0);
}

void CLogPanel::ShowRow(std::size_t row)
{
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(int(row));
    }
    ShowTime(row);
    m_plot->SetMarker(row);
}

void CLogPanel::ShowPlaying(bool playing)
{
    m_playing = playing;
    m_play->setText(playing ? tr("Pa&use") : tr("Pla&y"));
    m_play->setAccessibleName(playing ? tr("Pause") : tr("Play"));
}

double CLogPanel::Speed() const
{
    return m_speed->currentData().toDouble();
}

void CLogPanel::ShowTime(std::size_t row)
{
    // Blank without a log or for a row past its end, as when SetLog shows row 0 of an empty one.
    m_time->setText(m_log && row < m_log->Rows() ? LogTimeText(*m_log, row) : QString());
}
