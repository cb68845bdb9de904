#pragma once

#include <QActionGroup>
#include <QList>
#include <utility>

// A submenu's choices, one of them checked, each standing for a number: the unit of a speed or
// the rose's orientation.
class CMenuChoice : public QActionGroup
{
    Q_OBJECT

public:
    // The texts, translated, with their numbers; the first is checked.
    CMenuChoice(const QList<std::pair<QString, int>>& choices, QObject* parent = nullptr);

    int Value() const { return m_value; }
    bool Offers(int value) const;
    // Checks the choice; a number not offered leaves the choice as it is.
    void SetValue(int value);

signals:
    // The user chose it in the menu.
    void Chosen(int value);

private:
    int m_value = 0;
};
