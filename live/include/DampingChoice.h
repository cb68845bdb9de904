#pragma once

#include "NumberChoice.h"

// View, Damping: no damping, or the mean over 2, 5 or 10 s, one of them checked.
class CDampingChoice : public CNumberChoice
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
};
