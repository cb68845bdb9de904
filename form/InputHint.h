#pragma once

#include <QLabel>
#include <QTimer>

// A short note beside an input for a few seconds, when the input refuses what was typed or
// pasted: it beeps, shows why, and has screen readers announce it. The pointer works through it.
class CInputHint : public QLabel
{
    Q_OBJECT

public:
    explicit CInputHint(QWidget* parent);

    void ShowRefusal(const QWidget* field, const QString& why);

private:
    QTimer m_timer;
};
