#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

// Radio buttons as one group, for the keyboard and for screen readers: Tab enters the group on
// its checked button (the first while none is), the arrow keys click the next button and the
// focus follows the mark, and screen readers see a named group around the buttons. The group takes
// the place of its buttons on their parent and holds them; it draws nothing itself.
class CRadioGroup : public QWidget
{
    Q_OBJECT

public:
    // The buttons by index, in their tab order.
    CRadioGroup(const QString& name, const QList<QAbstractButton*>& buttons, QWidget* parent);

    QButtonGroup* Buttons() const { return m_buttons; }

protected:
    // The arrow keys on a button: the one before or after it on the screen is clicked.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepTabStopOnChecked();

    QButtonGroup* m_buttons;
};
