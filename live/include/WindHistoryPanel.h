#pragma once

#include <QWidget>
#include <optional>

class CLiveWindHistory;
class CStripPlot;
class QLabel;

// The panel under the diagram while the instruments are live: the true wind of the last 10, 30 or
// 60 minutes as a strip plot, and its mean, least and most over the span with the direction's
// shift since the span's start.
class CWindHistoryPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinutes[] = {10, 30, 60};
    static bool IsSpan(int minutes);

    explicit CWindHistoryPanel(QWidget* parent = nullptr);

    // One of kMinutes; another number keeps the span as it was.
    void SetMinutes(int minutes);
    int Minutes() const { return m_minutes; }
    // The history up to now; drawn again at most once a second, unless the span changed.
    void Show(const CLiveWindHistory& history, double now);

    QLabel* Summary() const { return m_summary; }
    CStripPlot* Plot() const { return m_plot; }

private:
    QLabel* m_title;
    QLabel* m_summary;
    CStripPlot* m_plot;
    int m_minutes = 30;
    // When the panel last drew, forgotten when the span changes.
    std::optional<double> m_drawnAt;
};
