/*
 * Gathers radio buttons under one widget that handles the arrow keys and tab stops for them. The
 * constructor moves the buttons into the group, which sees their key presses first through an
 * event filter. An arrow key clicks a neighbour; the toggle that follows moves the tab stop and
 * the focus to the checked button.
 */
#include "RadioGroup.h"

#include "AccessibleRole.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <algorithm>

CRadioGroup::CRadioGroup(
    const QString& name, const QList<QAbstractButton*>& buttons, QWidget* parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
{
    SetAccessibleRole("CRadioGroup", QAccessible::Grouping);
    setAccessibleName(name);

    QRect place;
    for (const QAbstractButton* button : buttons)
        place |= button->geometry();
    setGeometry(place);
    for (int index = 0; index < buttons.size(); ++index) {
        QAbstractButton* button = buttons[index];
        // Changing the parent hides a widget, so whether it was hidden is read first and restored
        // after the move.
        const bool visible = !button->isHidden();
        button->setParent(this);
        // Positions become relative to the group: a button at (30, 50) in a group placed at (20,
        // 40) moves to (10, 10).
        button->move(button->pos() - place.topLeft());
        button->setVisible(visible);
        button->installEventFilter(this);
        m_buttons->addButton(button, index);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, &CRadioGroup::KeepTabStopOnChecked);
    KeepTabStopOnChecked();
}

bool CRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        step = 1;
    else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        step = -1;
    if (step == 0)
        return false;
    // Left and up go to the button before on the screen, right and down to the one after.
    QList<QAbstractButton*> order = m_buttons->buttons();
    std::sort(order.begin(), order.end(), [](const QAbstractButton* a, const QAbstractButton* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // From the last of three buttons, Right gives 3, which is out of range: nothing is clicked,
    // but the key is still consumed.
    const qsizetype next = order.indexOf(static_cast<QAbstractButton*>(watched)) + step;
    if (next >= 0 && next < order.size())
        order[next]->click();
    return true;
}

void CRadioGroup::KeepTabStopOnChecked()
{
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    QAbstractButton* checked = m_buttons->checkedButton();
    // An empty group gives a null stop here.
    QAbstractButton* stop = checked ? checked : buttons.value(0);
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    // The focus follows the mark within the group, also where a click was refused.
    auto* focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (checked && focus && focus != checked && buttons.contains(focus))
        checked->setFocus(Qt::OtherFocusReason);
}
