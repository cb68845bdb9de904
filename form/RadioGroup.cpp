#include "RadioGroup.h"

#include "AccessibleRole.h"

#include <QAbstractButton>
#include <QButtonGroup>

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
        const bool visible = !button->isHidden();
        button->setParent(this);
        button->move(button->pos() - place.topLeft());
        button->setVisible(visible);
        m_buttons->addButton(button, index);
    }
    connect(m_buttons, &QButtonGroup::idToggled, this, &CRadioGroup::KeepTabStopOnChecked);
    KeepTabStopOnChecked();
}

void CRadioGroup::KeepTabStopOnChecked()
{
    const QList<QAbstractButton*> buttons = m_buttons->buttons();
    QAbstractButton* stop = m_buttons->checkedButton();
    if (!stop && !buttons.isEmpty())
        stop = buttons.front();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
