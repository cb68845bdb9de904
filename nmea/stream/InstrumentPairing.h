#pragma once

#include "ComputedWind.h"

#include <functional>
#include <optional>

// Pairs each computed true wind with the instruments' own true wind (MWV with T) nearest to
// its apparent wind sentence in the log, with no other apparent wind sentence between them;
// at equal distance the later one. A row is handed on as soon as nothing nearer can come.
class CInstrumentPairing
{
public:
    using RowHandler = std::function<void(const SComparedWind&)>;
    explicit CInstrumentPairing(RowHandler handler)
        : m_handler(std::move(handler))
    { }

    // Each input line is one of these, numbered in order.
    void OnApparentWind(long line, const std::optional<SComputedWind>& computed);
    void OnInstrumentTrueWind(long line, const SInstrumentTrueWind& wind);
    void OnOtherLine(long line);
    // The end of a log: the waiting row goes out with what it has, and nothing pairs across.
    void Finish();

private:
    struct SLineWind
    {
        long line = 0;
        SInstrumentTrueWind wind;
    };
    struct SPending
    {
        long line = 0;
        SComputedWind computed;
        std::optional<SLineWind> before;
    };
    void ReleasePending();
    void Release(const std::optional<SInstrumentTrueWind>& instruments);

    RowHandler m_handler;
    std::optional<SPending> m_pending;
    std::optional<SLineWind> m_lastInstrumentWind;
    std::optional<long> m_lastApparentLine;
};
