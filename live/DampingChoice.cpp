#include "DampingChoice.h"

#include <algorithm>

bool CDampingChoice::IsChoice(int seconds)
{
    return std::find(std::begin(kSeconds), std::end(kSeconds), seconds) != std::end(kSeconds);
}

CDampingChoice::CDampingChoice(QObject* parent)
    : QActionGroup(parent)
{
    for (const int seconds : kSeconds) {
        QAction* action
            = addAction(seconds == 0 ? tr("&No Damping") : tr("&%1 Seconds").arg(seconds));
        action->setCheckable(true);
        action->setData(seconds);
        action->setChecked(seconds == m_seconds);
    }
    connect(this, &QActionGroup::triggered, this, [this](QAction* action) {
        m_seconds = action->data().toInt();
        emit Chosen(m_seconds);
    });
}

void CDampingChoice::SetSeconds(int seconds)
{
    m_seconds = IsChoice(seconds) ? seconds : 0;
    for (QAction* action : actions())
        action->setChecked(action->data().toInt() == m_seconds);
}
