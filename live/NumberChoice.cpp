/*
 * Makes a checkable action for each entry with its number as data, starts on the first entry, and
 * keeps the current number in step with the checked action.
 */
#include "NumberChoice.h"

CNumberChoice::CNumberChoice(const Entries& entries, QObject* parent)
    : QActionGroup(parent)
{
    for (const auto& [value, text] : entries) {
        QAction* action = addAction(text);
        action->setCheckable(true);
        action->setData(value);
    }
    if (!entries.empty())
        SetValue(entries.front().first);
    // triggered comes from activating an action, not from setChecked, so SetValue changes the
    // choice without emitting Chosen.
    connect(this, &QActionGroup::triggered, this, [this](QAction* action) {
        m_value = action->data().toInt();
        emit Chosen(m_value);
    });
}

bool CNumberChoice::Offers(int value) const
{
    for (const QAction* action : actions())
        if (action->data().toInt() == value)
            return true;
    return false;
}

void CNumberChoice::SetValue(int value)
{
    if (!Offers(value))
        return;
    m_value = value;
    for (QAction* action : actions())
        action->setChecked(action->data().toInt() == m_value);
}
