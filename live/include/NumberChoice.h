#pragma once

#include <QActionGroup>
#include <utility>
#include <vector>

// A menu's choice among numbers, one of them checked, the first at the start: each number an
// action with its text.
class CNumberChoice : public QActionGroup
{
    Q_OBJECT

public:
    using Entries = std::vector<std::pair<int, QString>>;

    CNumberChoice(const Entries& entries, QObject* parent = nullptr);

    int Value() const { return m_value; }
    bool Offers(int value) const;
    // Checks the choice; a number that is none of them leaves the choice as it is.
    void SetValue(int value);

signals:
    // The user chose it in the menu.
    void Chosen(int value);

private:
    int m_value = 0;
};
