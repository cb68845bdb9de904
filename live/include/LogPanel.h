#pragma once

#include <QWidget>
#include <memory>

class CLogData;
class CStripPlot;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The panel under the diagram while a log is open: Play and Pause at a chosen speed, the slider
// "Log position" with the log's time of the shown row, and the strip plot of the whole log.
class CLogPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CLogPanel(QWidget* parent = nullptr);

    void SetLog(std::shared_ptr<const CLogData> log);
    // Shows the row without telling RowChosen.
    void ShowRow(std::size_t row);
    void ShowPlaying(bool playing);
    // Times real time, as chosen.
    double Speed() const;

    QSlider* Slider() const { return m_slider; }
    QPushButton* PlayButton() const { return m_play; }
    QComboBox* SpeedBox() const { return m_speed; }
    QLabel* TimeLabel() const { return m_time; }
    CStripPlot* Plot() const { return m_plot; }

signals:
    void RowChosen(std::size_t row);
    void PlayClicked();
    void PauseClicked();
    void SpeedChosen(double speed);

private:
    void ShowTime(std::size_t row);

    std::shared_ptr<const CLogData> m_log;
    QPushButton* m_play;
    QLabel* m_speedLabel;
    QComboBox* m_speed;
    QSlider* m_slider;
    QLabel* m_time;
    CStripPlot* m_plot;
    bool m_playing = false;
};

// The time of a row of the log as the panel shows it: date and time in UTC when the log gives a
// date, the time of day alone when not, and the line without a time.
QString LogTimeText(const CLogData& log, std::size_t row);
