#include "NumberChoice.h"

CNumberChoice::CNumberChoice(const Entries& entries, QObject* parent)
    : QActionGroup(parent)
{
    for (const auto& [value, text] : entries) {
        QAction* action = addAction(text);
        action->setCheckable(true);
        action->setData(value);
    }
    SetValue(entries.empty() ? 0 : entries.front().first);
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
    m_value = Offers(value) || actions().isEmpty() ? value : actions().first()->data().toInt();
    for (QAction* action : actions())
        action->setChecked(action->data().toInt() == m_value);
}
