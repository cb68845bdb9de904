#pragma once

#include "MenuChoice.h"

// View, Damping: no damping, or the mean over 2, 5 or 10 s, one of them checked.
class CDampingChoice : public CMenuChoice
{
    Q_OBJECT

public:
    static constexpr int kSeconds[] = {0, 2, 5, 10};

    static bool IsChoice(int seconds);

    explicit CDampingChoice(QObject* parent = nullptr);

    // One of kSeconds.
    int Seconds() const { return Value(); }
    // Checks the choice; any other number than those of kSeconds chooses no damping.
    void SetSeconds(int seconds) { SetValue(IsChoice(seconds) ? seconds : 0); }

private:
    // The menu's entries, for the constructor.
    static QList<std::pair<QString, int>> Choices();
};
