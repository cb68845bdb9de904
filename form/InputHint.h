#pragma once

#include <QLabel>

class CClock;

// A short note beside an input when the input refuses what was typed or pasted: it beeps, shows
// why for kShownSeconds of the window's clock, and has screen readers announce it. The pointer
// works through it.
class CInputHint : public QLabel
{
    Q_OBJECT

public:
    static constexpr double kShownSeconds = 4;

    CInputHint(QWidget* parent, const CClock& clock);

    void ShowRefusal(const QWidget* field, const QString& why);

private:
    void OnTicked();

    const CClock& m_clock;
    double m_shownAt = 0;
    // Only while the note is shown.
    QMetaObject::Connection m_ticks;
};
