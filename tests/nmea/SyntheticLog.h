#pragma once

#include "Corrections.h"

#include <optional>
#include <string>
#include <vector>

namespace NmeaTest {

// A race sailed in a known wind, as the instruments log it.
struct SSailingPlan
{
    enum class Heading { kHdg, kHdt, kVhw, kNone };
    enum class Clock { kRmc, kZda };
    // The heel as XDR: none, "A,<heel>,D,HEEL" alone, or as ROLL among an instrument's other
    // transducers (air temperature and trim).
    enum class HeelSentence { kNone, kHeel, kRoll };

    unsigned seed = 1;
    double hours = 2;
    // The errors of the instruments: the vane reads awaOffset degrees too far to starboard, and
    // the log reads the speed through water divided by stwFactor.
    double awaOffset = 0;
    double stwFactor = 1;
    // The log's factor grows by stwFactorSlope a knot faster than 5 knots: it reads the speed
    // through water divided by stwFactor x (1 + stwFactorSlope x (STW - 5)). On a tack whose
    // factor is given (the wind over port or over starboard), that factor stands for stwFactor.
    double stwFactorSlope = 0;
    std::optional<double> stwFactorPort;
    std::optional<double> stwFactorStarboard;
    // The anemometer reads the apparent wind speed times awsFactor.
    double awsFactor = 1;
    // The compass reads headingOffset degrees too far clockwise.
    double headingOffset = 0;
    // The masthead's upwash, by true wind speed and angle: the readings give a true wind angle
    // off the bow a, at the true wind's speed, such that a + widen(TWS, a) = |TWA|, or 0 where the
    // table is wider than the angle. Its rows must not narrow the angle faster than it grows.
    STwaCorrection upwash;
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
    // The wind's direction swings windOscillation degrees either way, a sine of
    // windOscillationMinutes; 0 for none.
    double windOscillation = 0;
    double windOscillationMinutes = 10;
    // Upwind, the boat tacks when the wind has headed it by tackOnHeader degrees from its mean
    // direction (the start's, drifting and with the sudden steps), after a minute on the board at
    // least, instead of after a while; 0 for after a while.
    double tackOnHeader = 0;
    // The current: the direction it flows to (degrees true, turning by currentTurnPerHour) and
    // its speed in knots.
    double currentSet = 0;
    double currentDrift = 0;
    double currentTurnPerHour = 0;
    // The boat heels by heelScale degrees a knot of the apparent wind's athwartships part, up to
    // 30 degrees, and makes leeway = leewayCoefficient x |heel| / STW^2 degrees (knots), up to 20
    // degrees and none below half a knot.
    double heelScale = 0;
    double leewayCoefficient = 0;
    HeelSentence heelSentence = HeelSentence::kNone;
    // A scale of the instruments' noise and of the helmsman's; 0 for none.
    double noise = 1;
    // The time constant of the vane's, the anemometer's and the log's damping, in seconds; 0 for
    // none.
    double damping = 1.5;
    Heading heading = Heading::kHdg;
    Clock clock = Clock::kRmc;
    // RMC gives the speed and course over the ground (SOG and COG), or leaves them empty as a GPS
    // without them; and with vtg, VTG gives them too.
    bool groundTrack = true;
    bool vtg = false;
    // Without a log, VHW is left out (or gives the heading alone), and so is the instruments' own
    // true wind.
    bool speedLog = true;
    // The share of the apparent winds that come as 0.0 knots at 0 degrees, as a sensor that
    // drops out sends them; drawn apart from the other chances, so that they change nothing
    // else.
    double dropoutRate = 0;
    // Each apparent wind also as VWR in the same cycle, as NKE instruments send it.
    bool duplicateApparent = false;
};

// When the bow or the stern crossed the wind, in seconds since 1970.
struct SSyntheticManoeuvre
{
    double seconds = 0;
    bool gybe = false;
};

// The boat and the wind as they were when the cycle of a logged second was read, a tenth of a
// second before that second. Directions are in degrees true; angles off the bow and heel are
// positive to starboard, so that the course through the water is the heading plus the leeway.
struct SSyntheticTruth
{
    // Since 1970.
    double seconds = 0;
    double heading = 0;
    double courseThroughWater = 0;
    double waterKnots = 0;
    double leeway = 0;
    double heel = 0;
    // The true wind through the water: where it comes from, its speed and its angle off the bow.
    double trueDirection = 0;
    double trueKnots = 0;
    double trueAngle = 0;
    // The wind over the ground, where it comes from.
    double groundDirection = 0;
    double groundKnots = 0;
    // Where the current flows to, and its speed.
    double currentSet = 0;
    double currentDrift = 0;
    // The speed through water made good against the true wind through the water, positive upwind.
    double vmg = 0;
    // East positive.
    double variation = 0;
};

struct SSyntheticLog
{
    std::string text;
    std::vector<SSyntheticManoeuvre> manoeuvres;
    // One a cycle of the text, in its order.
    std::vector<SSyntheticTruth> truth;
};

// Upwind legs with tacks and downwind legs with gybes, one instrument cycle a second: the time
// (RMC or ZDA), VTG, VHW, VWR, the heading (magnetic HDG with variation, true HDT, or VHW's
// magnetic field alone), XDR, the apparent wind as MWV R and the instruments' own true wind as
// MWV T, each as the plan has them, with the instruments' noise and rounding: whole degrees and
// tenths of a knot.
SSyntheticLog MakeSyntheticLog(const SSailingPlan& plan);

} // namespace NmeaTest
