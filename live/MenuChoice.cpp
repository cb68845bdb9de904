/*
 * Offers a set of integer values as checkable actions and keeps the chosen one, initially the
 * first, or 0 without choices. A user's trigger emits Chosen; SetValue does not, because
 * setChecked does not trigger an action.
 */
#include "MenuChoice.h"

CMenuChoice::CMenuChoice(const QList<std::pair<QString, int>>& choices, QObject* parent)
    : QActionGroup(parent)
    , m_value(choices.isEmpty() ? 0 : choices.first().second)
{
    for (const auto& [text, value] : choices) {
        QAction* action = addAction(text);
        action->setCheckable(true);
        action->setData(value);
        action->setChecked(value == m_value);
    }
    connect(this, &QActionGroup::triggered, this, [this](QAction* action) {
        m_value = action->data().toInt();
        emit Chosen(m_value);
    });
}

bool CMenuChoice::Offers(int value) const
{
    for (const QAction* action : actions())
        if (action->data().toInt() == value)
            return true;
    return false;
}

void CMenuChoice::SetValue(int value)
{
    // A value not offered leaves the present choice.
    if (!Offers(value))
        return;
    m_value = value;
    for (QAction* action : actions())
        action->setChecked(action->data().toInt() == value);
}
