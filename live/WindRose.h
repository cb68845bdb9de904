#pragma once

#include <QWidget>
#include <optional>

// The boat on a compass rose, with the apparent and the true wind angles as pointers and the
// true wind direction marked on the rose. Head-up, the bow points up and the rose turns with the
// heading; north-up, north is up and the boat turns. Without a heading the rose has no
// directions, and it is drawn head-up. It draws with its palette's colours alone.
class CWindRose : public QWidget
{
    Q_OBJECT

public:
    enum class Orientation { kHeadUp, kNorthUp };

    // Angles off the bow, positive to starboard; the heading and the direction in degrees.
    struct SWinds
    {
        double apparentAngle = 0;
        double trueAngle = 0;
        std::optional<double> heading;
        std::optional<double> trueDirection;
    };

    explicit CWindRose(QWidget* parent = nullptr);

    void SetOrientation(Orientation orientation);
    Orientation GetOrientation() const { return m_orientation; }
    // Nothing to show draws the rose and the boat alone.
    void Show(const std::optional<SWinds>& winds);
    void SetStale(bool stale);
    // The up direction of the picture, in degrees clockwise from the bow; the heading when
    // north-up, 0 head-up.
    double BowTurn() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Describe();
    QColor Colour(QPalette::ColorRole role) const;

    Orientation m_orientation = Orientation::kHeadUp;
    std::optional<SWinds> m_winds;
    bool m_stale = false;
};
