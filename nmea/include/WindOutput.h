#pragma once

#include "ComputedWind.h"
#include "LineSplitter.h"
#include "Readings.h"

#include <string_view>

// What the stream processor tells an output, in the order of the input.
class CWindOutput
{
public:
    virtual ~CWindOutput() = default;
    // Every input line short enough to be held, with its ending as it came, but those that an
    // output wrote itself (WroteLately()).
    virtual void OnInputLine(std::string_view, std::string_view) { }
    // Such a line that holds a control character (any below 0x20 but the tab, or DEL), the
    // mark of binary bytes: told instead of OnInputLine(), and by default as it is.
    virtual void OnBinaryLine(std::string_view text, std::string_view ending)
    {
        OnInputLine(text, ending);
    }
    // The pieces of a longer one.
    virtual void OnOverlongPiece(const SLinePiece&) { }
    // Every sentence that was read and is used, before anything it gives.
    virtual void OnReading(const Reading&) { }
    // Right after the apparent wind sentence it was computed from.
    virtual void OnTrueWind(const SComputedWind&) { }
    // Once its pairing with the instruments' own true wind is settled.
    virtual void OnComparedWind(const SComparedWind&) { }
    // After the last row of one log; the next one starts afresh.
    virtual void OnEndOfLog() { }
    // Whether the line is a sentence this output wrote lately, come back from a multiplexer
    // that sends all it receives to every client: such a line is neither read nor passed on.
    virtual bool WroteLately(std::string_view) const { return false; }
};
