#pragma once

#include "Readings.h"
#include "Sentence.h"

#include <string>
#include <string_view>
#include <vector>

// The paths of a Signal K server that the reader subscribes to, and the message that subscribes
// to them, one line of JSON without its ending.
const std::vector<std::string_view>& SignalKPaths();
std::string SubscriptionMessage();

// Reads the messages of a Signal K server, one a line: the values of its own vessel at the
// paths of SignalKPaths(), in SI units, become readings in knots and degrees. The apparent wind
// and the track over ground come as two values each; a half is held until the other comes from
// the same source with the same timestamp, as the two values of one measurement do.
class CDeltaReader
{
public:
    // kUsed with the readings in their order (none when a half waits for its other), or why
    // nothing was taken: kUnknownMessage for a message with no value read.
    LineVerdict Read(std::string_view line, std::vector<Reading>& readings);
    // Forgets the halves and the vessel, as at the start of another log.
    void Reset() { *this = CDeltaReader(); }

    // A value given as two halves: the moment (source and timestamp) of the one held.
    struct SHalf
    {
        std::string moment;
        double value = 0;
        bool known = false;
    };
    struct SHalves
    {
        SHalf windAngle, windSpeed, groundSpeed, courseTrue, courseMagnetic;
    };

private:
    SHalves m_halves;
    // The context of this vessel, from the server's hello; any vessel before it.
    std::string m_self;
};
