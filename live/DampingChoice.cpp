#include "DampingChoice.h"

#include <algorithm>

namespace {

CNumberChoice::Entries DampingEntries()
{
    CNumberChoice::Entries entries;
    for (const int seconds : CDampingChoice::kSeconds)
        entries.emplace_back(seconds,
            seconds == 0 ? CDampingChoice::tr("&No Damping")
                         : CDampingChoice::tr("&%1 Seconds").arg(seconds));
    return entries;
}

} // namespace

bool CDampingChoice::IsChoice(int seconds)
{
    return std::find(std::begin(kSeconds), std::end(kSeconds), seconds) != std::end(kSeconds);
}

CDampingChoice::CDampingChoice(QObject* parent)
    : CNumberChoice(DampingEntries(), parent)
{ }
