#include "SyntheticLog.h"

#include "Angles.h"
#include "NmeaTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using NmeaTest::SSailingPlan;

constexpr double kStep = 0.1;
// 2024-06-15T10:00:00Z
constexpr double kStartSeconds = 1718445600;
constexpr double kVariation = 2;
constexpr double kMaxHeel = 30;
constexpr double kMaxLeeway = 20;
// Slower than this, the keel makes no leeway that the formula can tell.
constexpr double kLeewayLeastKnots = 0.5;
// The log's factor is the plan's at this speed.
constexpr double kFactorKnots = 5;
// A board sailed to the headers lasts this long at least, in seconds.
constexpr double kShortestBoard = 60;

// The difference of two directions, -180 to 180.
double Turn(double to, double from)
{
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // from 350 to 10 is -340, then 20.
    double d = std::fmod(to - from, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

// A velocity over the earth in knots, north and east: where it moves to.
struct SVelocity
{
    double north = 0, east = 0;
};

SVelocity Toward(double direction, double knots)
{
    return {knots * std::cos(DegreesToRadians(direction)),
        knots * std::sin(DegreesToRadians(direction))};
}

SVelocity operator+(SVelocity a, SVelocity b)
{
    return {a.north + b.north, a.east + b.east};
}

SVelocity operator-(SVelocity a, SVelocity b)
{
    return {a.north - b.north, a.east - b.east};
}

// A motion over the earth: the direction it goes to and its speed.
struct SMotion
{
    double course = 0, knots = 0;

    SVelocity Velocity() const { return Toward(course, knots); }
    static SMotion Of(SVelocity v)
    {
        return {WrapDegrees(RadiansToDegrees(std::atan2(v.east, v.north))),
            std::hypot(v.north, v.east)};
    }
};

// A wind, by the direction it comes from.
struct SWind
{
    double direction = 0, knots = 0;

    SVelocity Velocity() const { return Toward(direction, -knots); }
    static SWind Of(SVelocity v)
    {
        const SMotion blowing = SMotion::Of(v);
        return {WrapDegrees(blowing.course + 180), blowing.knots};
    }
};

// The wind over the boat as the wind it comes from, in knots ahead and to starboard.
struct SBoatWind
{
    double ahead = 0, starboard = 0;
};

// Normal deviates from the fully specified mt19937, the same on every platform.
class CNoise
{
public:
    explicit CNoise(unsigned seed)
        : m_engine(seed)
    { }

    // The engine gives 0 to 4294967295. Adding 0.5 before dividing keeps the result strictly
    // between 0 and 1, so the logarithm in Normal is not given 0.
    double Uniform() { return (static_cast<double>(m_engine()) + 0.5) / 4294967296.0; }
    // The Box-Muller transform: two uniform draws make one normal deviate of mean 0 and deviation
    // 1.
    double Normal() { return std::sqrt(-2 * std::log(Uniform())) * std::cos(2 * kPi * Uniform()); }

private:
    std::mt19937 m_engine;
};

// Noise of a given deviation that changes over about tau seconds.
class CWander
{
public:
    CWander(double deviation, double tau)
        : m_deviation(deviation)
        , m_keep(std::exp(-kStep / tau))
    { }

    double Step(CNoise& noise)
    {
        // The old value keeps a share m_keep, and the fresh noise is scaled so that the variance
        // settles at the square of m_deviation whatever tau is. m_keep is worked out for one
        // kStep, so this must be called once per step.
        m_value = m_value * m_keep + std::sqrt(1 - m_keep * m_keep) * m_deviation * noise.Normal();
        return m_value;
    }

private:
    double m_deviation;
    double m_keep;
    double m_value = 0;
};

// The speed through water the boat reaches at a true wind angle and speed.
double PolarKnots(double trueAngle, double trueKnots)
{
    static const double kAngles[] = {0, 30, 42, 60, 90, 120, 150, 180};
    static const double kShares[] = {0.05, 0.5, 0.82, 0.95, 1.0, 1.0, 0.92, 0.8};
    const double angle = std::fabs(trueAngle);
    std::size_t i = 1;
    // Stops at the last interval at the latest, so kAngles[i] stays within the table. For 50
    // degrees i ends at 3, between 42 and 60, and the share is 0.82 + 8 / 18 * 0.13 = 0.88.
    while (i + 1 < std::size(kAngles) && angle > kAngles[i])
        ++i;
    const double along = (angle - kAngles[i - 1]) / (kAngles[i] - kAngles[i - 1]);
    const double share = kShares[i - 1] + along * (kShares[i] - kShares[i - 1]);
    // 8 knots is the limit that the speed nears as the wind grows. On the beam in 7 knots of wind
    // it is 8 * (1 - 1 / e) = 5.1.
    return share * 8 * (1 - std::exp(-trueKnots / 7));
}

// All values go in as double, whole numbers too, so the format may hold only floating-point
// conversions such as %02.0f. Surplus arguments are ignored by snprintf, and text beyond 95
// characters is cut off.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// Tenths as instruments write them, never -0.0.
double Tenths(double value)
{
    return std::round(value * 10) / 10 + 0.0;
}

// Whole degrees as instruments write them, 000 to 359.
double WholeDegrees(double degrees)
{
    return WrapDegrees(std::round(WrapDegrees(degrees)));
}

// The value at a point of a rising axis, straight between its neighbours and held beyond the
// ends. Interpolated here rather than by STwaCorrection::WidenAt, so that a log checks the
// reader's table instead of repeating it.
template <typename ValueAt>
double Interpolated(const std::vector<double>& axis, double at, ValueAt valueAt)
{
    std::size_t above = 0;
    while (above < axis.size() && axis[above] < at)
        ++above;
    if (above == 0)
        return valueAt(0);
    if (above == axis.size())
        return valueAt(above - 1);
    const double share = (at - axis[above - 1]) / (axis[above] - axis[above - 1]);
    return valueAt(above - 1) + share * (valueAt(above) - valueAt(above - 1));
}

double Widening(const STwaCorrection& upwash, double knots, double degrees)
{
    return Interpolated(upwash.trueKnots, knots, [&](std::size_t row) {
        return Interpolated(upwash.trueDegrees, degrees,
            [&](std::size_t column) { return upwash.widenDegrees[row][column]; });
    });
}

// The size of the angle that the upwash widens to trueDegrees, by halving: the widened angle
// grows with the angle.
double Narrowed(const STwaCorrection& upwash, double knots, double trueDegrees)
{
    double low = 0, high = 180;
    for (int i = 0; i < 40; ++i) {
        const double middle = (low + high) / 2;
        (middle + Widening(upwash, knots, middle) < trueDegrees ? low : high) = middle;
    }
    return (low + high) / 2;
}

struct SDate
{
    int year, month, day;
};

// Turns days since 1970-01-01 into a Gregorian date. Day 19889 becomes 739357 after the shift: era
// 5, day 8872 of it, year 24, day 106 of the year, which gives 2024-06-15.
SDate CivilDate(long days)
{
    // Counts from 1 March of year 0 instead, so that a leap day is the last day of its year and
    // does not disturb the month lengths. The divisions below need a result that is not negative.
    days += 719468;
    const long era = days / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long m = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * m + 2) / 5 + 1);
    const int month = static_cast<int>(m < 10 ? m + 3 : m - 9);
    // Years here begin in March, so January and February belong to the next calendar year and add
    // 1.
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

// What the instruments send at a logged second.
struct SReadings
{
    // Since 1970.
    double seconds = 0;
    double latitude = 0, longitude = 0;
    SMotion overGround;
    // True, as the compass reads it.
    double compass = 0;
    double logKnots = 0;
    // In whole degrees and tenths of a knot, as they are sent.
    double apparentAngle = 0, apparentKnots = 0;
    double heel = 0;
};

// The sentences of an instrument cycle.
class CSentenceWriter
{
public:
    CSentenceWriter(const SSailingPlan& plan, std::string& log)
        : m_plan(plan)
        , m_log(log)
    { }

    void Write(const SReadings& readings)
    {
        WriteClock(readings);
        WriteGroundTrack(readings);
        WriteWater(readings);
        if (m_plan.duplicateApparent)
            WriteVwr(readings);
        WriteHeading(readings);
        WriteHeel(readings);
        WriteApparent(readings);
    }

private:
    void WriteClock(const SReadings& readings)
    {
        const long day = static_cast<long>(readings.seconds / 86400);
        const double ofDay = readings.seconds - day * 86400.0;
        const double hhmmss = std::floor(ofDay / 3600) * 10000
            + std::floor(std::fmod(ofDay, 3600) / 60) * 100 + std::fmod(ofDay, 60);
        const SDate date = CivilDate(day);
        if (m_plan.clock == SSailingPlan::Clock::kRmc) {
            const double lat = readings.latitude, lon = readings.longitude;
            const double latField = std::floor(lat) * 100 + (lat - std::floor(lat)) * 60;
            const double lonField = std::floor(lon) * 100 + (lon - std::floor(lon)) * 60;
            const SMotion& over = readings.overGround;
            const std::string track = m_plan.groundTrack
                ? Format("%04.1f,%03.0f,", over.knots, WholeDegrees(over.course))
                : ",,";
            Add(Format("GPRMC,%06.0f,A,%08.3f,N,%09.3f,E,", hhmmss, latField, lonField) + track
                + Format("%02.0f%02.0f%02.0f,,,A", date.day, date.month, date.year % 100));
        } else {
            Add(Format("GPZDA,%06.0f.00,%02.0f,%02.0f,", hhmmss, date.day, date.month)
                + Format("%04.0f,00,00", date.year));
        }
    }

    void WriteGroundTrack(const SReadings& readings)
    {
        if (!m_plan.vtg || !m_plan.groundTrack)
            return;
        const SMotion& over = readings.overGround;
        const double course = WrapDegrees(Tenths(over.course));
        Add(Format("GPVTG,%05.1f,T,%05.1f,M,", course, WrapDegrees(Tenths(course - kVariation)))
            + Format("%04.1f,N,%04.1f,K,A", over.knots, over.knots * 1.852));
    }

    void WriteWater(const SReadings& readings)
    {
        const bool heading = m_plan.heading == SSailingPlan::Heading::kVhw;
        if (!heading && !m_plan.speedLog)
            return;
        const std::string speed = m_plan.speedLog
            ? Format("%04.1f,N,%04.1f,K", readings.logKnots, readings.logKnots * 1.852)
            : ",N,,K";
        Add("IIVHW,,T," + (heading ? Format("%03.0f", WholeDegrees(Magnetic(readings))) : "")
            + ",M," + speed);
    }

    // 0 to 180 degrees, L for the wind over port; 0 and 180 as R.
    void WriteVwr(const SReadings& readings)
    {
        const bool port = readings.apparentAngle > 180;
        Add(Format("IIVWR,%03.0f,", port ? 360 - readings.apparentAngle : readings.apparentAngle)
            + (port ? "L" : "R") + Format(",%04.1f,N,,,,", readings.apparentKnots));
    }

    void WriteHeading(const SReadings& readings)
    {
        if (m_plan.heading == SSailingPlan::Heading::kHdg)
            Add(Format("IIHDG,%03.0f,,,%.1f,E", WholeDegrees(Magnetic(readings)), kVariation));
        if (m_plan.heading == SSailingPlan::Heading::kHdt)
            Add(Format("IIHDT,%.1f,T", WrapDegrees(Tenths(readings.compass))));
    }

    void WriteHeel(const SReadings& readings)
    {
        const double heel = Tenths(readings.heel);
        if (m_plan.heelSentence == SSailingPlan::HeelSentence::kHeel)
            Add(Format("IIXDR,A,%.1f,D,HEEL", heel));
        if (m_plan.heelSentence == SSailingPlan::HeelSentence::kRoll)
            Add(Format("IIXDR,C,10.7,C,AIRTEMP,A,%.1f,D,ROLL,A,2.1,D,TRIM", heel));
    }

    void WriteApparent(const SReadings& readings)
    {
        const double angle = readings.apparentAngle, knots = readings.apparentKnots;
        Add(Format("IIMWV,%03.0f,R,%04.1f,N,A", angle, knots));
        if (!m_plan.speedLog)
            return;
        // The instruments' own true wind, from what they send.
        const double x = knots * std::cos(DegreesToRadians(angle)) - readings.logKnots;
        const double y = knots * std::sin(DegreesToRadians(angle));
        Add(Format("IIMWV,%03.0f,T,%04.1f,N,A", WholeDegrees(RadiansToDegrees(std::atan2(y, x))),
            Tenths(std::hypot(x, y))));
    }

    static double Magnetic(const SReadings& readings)
    {
        return WrapDegrees(readings.compass - kVariation);
    }

    void Add(const std::string& body)
    {
        m_log += NmeaTest::Checked(body);
        m_log += "\r\n";
    }

    const SSailingPlan& m_plan;
    std::string& m_log;
};

class CRace
{
public:
    explicit CRace(const SSailingPlan& plan)
        : m_plan(plan)
        , m_noise(plan.seed)
        , m_dropouts(plan.seed ^ 0x9e3779b9u)
        , m_windShift(plan.windShift, 120)
        , m_gust(0.06 * plan.noise, 20)
        , m_helm(2.0 * plan.noise, 10)
        , m_vane(2.0 * plan.noise, 3)
        , m_anemometer(0.03 * plan.noise, 3)
    { }

    NmeaTest::SSyntheticLog Sail()
    {
        const double end = m_plan.hours * 3600;
        StartBoard(true);
        StepWind();
        m_heading = WrapDegrees(TrueDirection() - m_side * m_targetAngle);
        m_waterKnots = PolarKnots(m_targetAngle, TrueKnots());
        int steps = 0;
        for (m_time = 0; m_time < end; m_time += kStep) {
            StepWind();
            StepBoat();
            StepInstruments();
            if (++steps % 10 == 0)
                WriteCycle();
        }
        return std::move(m_log);
    }

private:
    double TrueDirection() const { return m_waterWind.direction; }
    double TrueKnots() const { return m_waterWind.knots; }
    // Signed off the bow, starboard positive.
    double TrueAngle() const { return Turn(m_waterWind.direction, m_heading); }

    void StepWind()
    {
        m_groundWind.direction
            = WrapDegrees(m_plan.windDirection + m_plan.windVeerPerHour * m_time / 3600
                + m_windShift.Step(m_noise) + m_steps + Oscillation());
        m_groundWind.knots = m_plan.windKnots * (1 + 0.12 * std::sin(2 * kPi * m_time / 5400))
            * (1 + m_gust.Step(m_noise));
        m_current = {WrapDegrees(m_plan.currentSet + m_plan.currentTurnPerHour * m_time / 3600),
            m_plan.currentDrift};
        // In still water the ground wind itself, to the last bit.
        m_waterWind = m_current.knots == 0
            ? m_groundWind
            : SWind::Of(m_groundWind.Velocity() - m_current.Velocity());
    }

    double Oscillation() const
    {
        if (m_plan.windOscillation == 0)
            return 0;
        return m_plan.windOscillation
            * std::sin(2 * kPi * m_time / (60 * m_plan.windOscillationMinutes));
    }

    // The direction without its wandering and swinging.
    double MeanWindDirection() const
    {
        return m_plan.windDirection + m_plan.windVeerPerHour * m_time / 3600 + m_steps;
    }

    // Sails a board, then tacks or gybes; at the end of a leg bears away or heads up instead.
    void StartBoard(bool first)
    {
        m_boardStart = m_time;
        m_boardEnd = m_time + 100 + 120 * m_noise.Uniform();
        if (first)
            m_legEnd = m_time + (m_upwind ? 1200 : 900);
        m_targetAngle = m_upwind ? 42 : 150;
    }

    void StepBoat()
    {
        const double helm = m_helm.Step(m_noise);
        if (!m_turning && BoardOver()) {
            m_turning = true;
            if (m_time >= m_legEnd) {
                m_upwind = !m_upwind;
                StartBoard(true);
            } else {
                m_side = -m_side;
                m_crossingSide = m_side;
                StartBoard(false);
                ++m_manoeuvres;
                if (m_plan.suddenShiftEvery > 0 && m_manoeuvres % m_plan.suddenShiftEvery == 0)
                    m_steps += m_noise.Uniform() < 0.5 ? m_plan.suddenShift : -m_plan.suddenShift;
                if (m_plan.widerBoardEvery > 0 && m_manoeuvres % m_plan.widerBoardEvery == 0)
                    m_targetAngle += m_plan.widerBoard;
            }
            m_turnRate = m_upwind ? 8 : 6;
        }
        const double wanted = WrapDegrees(TrueDirection() - m_side * m_targetAngle);
        const double before = TrueAngle();
        if (m_turning) {
            const double left = Turn(wanted, m_heading);
            const double step = std::min(std::fabs(left), m_turnRate * kStep);
            m_heading = WrapDegrees(m_heading + std::copysign(step, left));
            m_turning = std::fabs(left) > 1;
        } else {
            m_heading = WrapDegrees(m_heading + Turn(wanted + helm, m_heading) * kStep / 4);
        }
        const double after = TrueAngle();
        if (m_crossingSide != 0 && after * m_crossingSide > 0 && before * m_crossingSide <= 0) {
            m_log.manoeuvres.push_back({kStartSeconds + m_time, std::fabs(after) > 90});
            m_crossingSide = 0;
        }
        const double target = PolarKnots(after, TrueKnots());
        m_waterKnots += (target - m_waterKnots) * kStep / 8;
        BalanceHeelAndLeeway();
        m_courseThroughWater = WrapDegrees(m_heading + m_leeway);
        Move();
    }

    bool BoardOver() const
    {
        if (m_plan.tackOnHeader > 0 && m_upwind)
            return m_time >= m_legEnd || (m_time - m_boardStart >= kShortestBoard && Headed());
        return m_time >= m_boardEnd;
    }

    // On starboard tack (the wind over starboard) a wind that backs heads the boat.
    bool Headed() const
    {
        return m_side * Turn(m_groundWind.direction, MeanWindDirection()) <= -m_plan.tackOnHeader;
    }

    // The heel and the leeway hold each other: the leeway turns the wind across the boat, and the
    // heel makes the leeway. The heel that a heel gives falls as the heel grows, so that halving
    // finds the one that gives itself.
    void BalanceHeelAndLeeway()
    {
        m_heel = 0;
        if (m_plan.heelScale != 0) {
            double low = -kMaxHeel, high = kMaxHeel;
            for (int i = 0; i < 40; ++i) {
                m_heel = (low + high) / 2;
                (HeelGiven(m_heel) > m_heel ? low : high) = m_heel;
            }
            // At its cap exactly when the wind would heel the boat further.
            m_heel = HeelGiven(m_heel);
        }
        m_leeway = Leeway(m_heel);
    }

    // Heeled away from the apparent wind, positive to starboard, when heeled by heel.
    double HeelGiven(double heel) const
    {
        const SBoatWind apparent = Apparent(TrueAngle(), Leeway(heel));
        return std::clamp(-m_plan.heelScale * apparent.starboard, -kMaxHeel, kMaxHeel);
    }

    // To leeward, the way the boat heels.
    double Leeway(double heel) const
    {
        if (m_waterKnots < kLeewayLeastKnots)
            return 0;
        return std::clamp(m_plan.leewayCoefficient * heel / (m_waterKnots * m_waterKnots),
            -kMaxLeeway, kMaxLeeway);
    }

    // Through the water along the course, and with the current.
    void Move()
    {
        const double water = m_waterKnots * kStep / 3600;
        const double current = m_current.knots * kStep / 3600;
        const double north = water * std::cos(DegreesToRadians(m_courseThroughWater))
            + current * std::cos(DegreesToRadians(m_current.course));
        const double east = water * std::sin(DegreesToRadians(m_courseThroughWater))
            + current * std::sin(DegreesToRadians(m_current.course));
        m_latitude += north / 60;
        m_longitude += east / 60 / std::cos(DegreesToRadians(m_latitude));
    }

    // The wind over the boat making a leeway, from a true wind through the water at an angle off
    // the bow: that wind and the boat's own, along its course through the water.
    SBoatWind Apparent(double trueAngle, double leeway) const
    {
        const double angle = DegreesToRadians(trueAngle);
        const double along = DegreesToRadians(leeway);
        return {TrueKnots() * std::cos(angle) + m_waterKnots * std::cos(along),
            TrueKnots() * std::sin(angle) + m_waterKnots * std::sin(along)};
    }

    // The true wind angle off the bow that the masthead's readings give.
    double MastheadTrueAngle() const
    {
        const double angle = TrueAngle();
        if (m_plan.upwash.Empty() || m_plan.upwash.trueDegrees.empty())
            return angle;
        return std::copysign(Narrowed(m_plan.upwash, TrueKnots(), std::fabs(angle)), angle);
    }

    double LogFactor(bool port) const
    {
        const std::optional<double>& tack = port ? m_plan.stwFactorPort : m_plan.stwFactorStarboard;
        return tack.value_or(m_plan.stwFactor)
            * (1 + m_plan.stwFactorSlope * (m_waterKnots - kFactorKnots));
    }

    // The apparent wind and the speed as the sensors see them, with their damping. A heeled vane
    // sees only the part of the athwartships wind square to its mast.
    void StepInstruments()
    {
        const SBoatWind masthead = Apparent(MastheadTrueAngle(), m_leeway);
        const double ahead = masthead.ahead;
        const double starboard = masthead.starboard * std::cos(DegreesToRadians(m_heel));
        const double angle = RadiansToDegrees(std::atan2(starboard, ahead)) + m_plan.awaOffset
            + m_vane.Step(m_noise);
        const double knots
            = std::hypot(ahead, starboard) * (1 + m_anemometer.Step(m_noise)) * m_plan.awsFactor;
        // Damped from the first reading on.
        const double keep = m_damped && m_plan.damping > 0 ? std::exp(-kStep / m_plan.damping) : 0;
        m_damped = true;
        m_vaneX = m_vaneX * keep + (1 - keep) * knots * std::cos(DegreesToRadians(angle));
        m_vaneY = m_vaneY * keep + (1 - keep) * knots * std::sin(DegreesToRadians(angle));
        const bool port = Apparent(TrueAngle(), m_leeway).starboard < 0;
        m_logKnots = m_logKnots * keep + (1 - keep) * m_waterKnots / LogFactor(port);
    }

    // In still water the boat's own course and speed through the water, to the last bit.
    SMotion OverGround() const
    {
        const SMotion through {m_courseThroughWater, m_waterKnots};
        if (m_current.knots == 0)
            return through;
        return SMotion::Of(through.Velocity() + m_current.Velocity());
    }

    void Record(double seconds)
    {
        const double offCourse = Turn(m_waterWind.direction, m_courseThroughWater);
        m_log.truth.push_back({seconds, m_heading, m_courseThroughWater, m_waterKnots, m_leeway,
            m_heel, m_waterWind.direction, m_waterWind.knots, TrueAngle(), m_groundWind.direction,
            m_groundWind.knots, m_current.course, m_current.knots,
            m_waterKnots * std::cos(DegreesToRadians(offCourse)), kVariation});
    }

    void WriteCycle()
    {
        const double seconds = kStartSeconds + std::round(m_time);
        Record(seconds);
        m_writer.Write(Read(seconds));
    }

    // The compass's and the log's noise drawn in that order.
    SReadings Read(double seconds)
    {
        SReadings readings;
        readings.seconds = seconds;
        readings.latitude = m_latitude;
        readings.longitude = m_longitude;
        readings.overGround = OverGround();
        readings.compass
            = WrapDegrees(m_heading + m_plan.headingOffset + m_plan.noise * m_noise.Normal());
        readings.logKnots = std::max(0.0, m_logKnots + 0.05 * m_plan.noise * m_noise.Normal());
        if (m_dropouts.Uniform() >= m_plan.dropoutRate) {
            readings.apparentAngle = WholeDegrees(RadiansToDegrees(std::atan2(m_vaneY, m_vaneX)));
            readings.apparentKnots = Tenths(std::hypot(m_vaneX, m_vaneY));
        }
        readings.heel = m_heel;
        return readings;
    }

    const SSailingPlan& m_plan;
    CNoise m_noise, m_dropouts;
    CWander m_windShift, m_gust, m_helm, m_vane, m_anemometer;
    NmeaTest::SSyntheticLog m_log;
    CSentenceWriter m_writer {m_plan, m_log.text};

    double m_time = 0;
    SWind m_groundWind, m_waterWind;
    SMotion m_current;
    double m_heading = 0, m_waterKnots = 0;
    double m_heel = 0, m_leeway = 0, m_courseThroughWater = 0;
    double m_latitude = 46.4, m_longitude = 6.5;
    int m_side = 1;
    bool m_upwind = true;
    double m_targetAngle = 42;
    double m_boardStart = 0, m_boardEnd = 0, m_legEnd = 0;
    bool m_turning = false;
    double m_turnRate = 8;
    // The side the wind comes to in the turn under way, until the bow or stern crosses it.
    int m_crossingSide = 0;
    int m_manoeuvres = 0;
    // The wind's sudden steps so far.
    double m_steps = 0;
    double m_vaneX = 0, m_vaneY = 0, m_logKnots = 0;
    bool m_damped = false;
};

} // namespace

namespace NmeaTest {

SSyntheticLog MakeSyntheticLog(const SSailingPlan& plan)
{
    return CRace(plan).Sail();
}

} // namespace NmeaTest
