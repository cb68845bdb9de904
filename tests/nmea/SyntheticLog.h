#pragma once

#include <string>
#include <vector>

namespace NmeaTest {

// A race sailed in a known wind, as the instruments log it.
struct SSailingPlan
{
    enum class Heading { kHdg, kHdt, kVhw, kNone };
    enum class Clock { kRmc, kZda };

    unsigned seed = 1;
    double hours = 2;
    // The errors of the instruments: the vane reads awaOffset degrees too far to starboard, and
    // the log reads the speed through water divided by stwFactor.
    double awaOffset = 0;
    double stwFactor = 1;
    // The wind at the start, degrees true and knots, and how it drifts.
    double windDirection = 220;
    double windKnots = 12;
    double windVeerPerHour = 8;
    // How far the wind's direction wanders about that, a standard deviation in degrees.
    double windShift = 1;
    // Every so many tacks or gybes, the wind steps by this many degrees during the turn, to
    // the right or to the left by chance; and every so many the boat sails the next board this
    // many degrees further off the wind than usual. 0 for never.
    int suddenShiftEvery = 0;
    double suddenShift = 15;
    int widerBoardEvery = 0;
    double widerBoard = 12;
    // A scale of the instruments' noise and of the helmsman's; 0 for none.
    double noise = 1;
    Heading heading = Heading::kHdg;
    Clock clock = Clock::kRmc;
};

// When the bow or the stern crossed the wind, in seconds since 1970.
struct SSyntheticManoeuvre
{
    double seconds = 0;
    bool gybe = false;
};

struct SSyntheticLog
{
    std::string text;
    std::vector<SSyntheticManoeuvre> manoeuvres;
};

// Upwind legs with tacks and downwind legs with gybes, one instrument cycle a second: the time
// (RMC or ZDA), VHW, the heading (magnetic HDG with variation, true HDT, or VHW's magnetic
// field alone), the apparent wind as MWV R and the instruments' own true wind as MWV T, with
// the instruments' noise and rounding: whole degrees and tenths of a knot.
SSyntheticLog MakeSyntheticLog(const SSailingPlan& plan);

} // namespace NmeaTest
