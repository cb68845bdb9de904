#include "Calibrator.h"

#include "CalibrationReport.h"
#include "Percentile.h"

#include <algorithm>
#include <cmath>

using namespace TableRules;

namespace {

constexpr double kSecondsPerDay = 86400;

// How a manoeuvre counts in the wind fit: less as its wind turned more through the stretches.
std::vector<double> TurnWeights(const std::vector<SManoeuvre>& manoeuvres)
{
    std::vector<double> weights;
    for (const SManoeuvre& m : manoeuvres) {
        const double turn = m.Turn().value_or(0) / kTurnScale;
        weights.push_back(1 / (1 + turn * turn));
    }
    return weights;
}

// Whether the wind turned along the boards between the tacks, or the gybes, the same way for
// the side the boat sailed on: the direction of the stretch after one manoeuvre against the
// stretch before the next, on the same board. A boat that tacks on the headers meets the wind
// still turning after each tack, which the jumps cannot tell from a widening of the angle; the
// reason as words when it did.
std::string DriftAlongBoards(
    const std::vector<SManoeuvre>& manoeuvres, const std::vector<long>& days, bool gybes)
{
    std::vector<double> drifts;
    for (std::size_t i = 0; i + 1 < manoeuvres.size(); ++i) {
        const SManoeuvre &m = manoeuvres[i], &next = manoeuvres[i + 1];
        if (m.gybe != gybes || next.gybe != gybes || days[i] != days[i + 1]
            || next.seconds - m.seconds > kMaxBoardSeconds || !m.DirectionsComparable()
            || !next.DirectionsComparable())
            continue;
        const std::optional<double> from = DirectionOf(m.after.Solve({}));
        const std::optional<double> to = DirectionOf(next.before.Solve({}));
        if (!from || !to || std::isnan(*from) || std::isnan(*to))
            continue;
        const bool starboard = m.after.Input({}).angle < 180;
        drifts.push_back(DirectionChange(*from, *to) * (starboard ? 1 : -1));
    }
    if (drifts.size() < 3)
        return {};
    const auto n = static_cast<double>(drifts.size());
    double mean = 0, squares = 0;
    for (const double d : drifts)
        mean += d / n;
    for (const double d : drifts)
        squares += (d - mean) * (d - mean);
    const double error = std::sqrt(squares / (n - 1) / n);
    if (!(std::fabs(mean) > kMinDrift && std::fabs(mean) > kMaxLean * error))
        return {};
    return std::string("the wind turned along the boards between the ")
        + (gybes ? "gybes" : "tacks") + " the same way on each, as when the boat tacks on the "
        + "headers";
}

std::size_t CountOf(const std::vector<SManoeuvre>& manoeuvres, bool gybes)
{
    return static_cast<std::size_t>(std::count_if(manoeuvres.begin(), manoeuvres.end(),
        [gybes](const SManoeuvre& m) { return m.gybe == gybes; }));
}

// The bands of true wind speed between kBandEdges, merged until each has enough manoeuvres of
// every column fitted: the one with the fewest joins the smaller of its neighbours.
std::vector<double> BandEdges(const std::vector<SManoeuvre>& manoeuvres, const SWindFitPlan& plan)
{
    std::vector<double> edges(std::begin(kBandEdges), std::end(kBandEdges));
    const std::vector<std::size_t> allBands = BandsOf(manoeuvres, plan.base, edges);
    std::vector<std::size_t> tacks(edges.size() + 1), gybes(edges.size() + 1);
    for (std::size_t i = 0; i < manoeuvres.size(); ++i)
        (manoeuvres[i].gybe ? gybes : tacks)[allBands[i]] += 1;
    const auto fewest = [&](std::size_t b) {
        std::size_t count = std::numeric_limits<std::size_t>::max();
        if (plan.upwind)
            count = std::min(count, tacks[b]);
        if (plan.downwind)
            count = std::min(count, gybes[b]);
        return count;
    };
    while (!edges.empty()) {
        std::size_t worst = 0;
        for (std::size_t b = 1; b < tacks.size(); ++b) {
            if (fewest(b) < fewest(worst))
                worst = b;
        }
        if (fewest(worst) >= kMinBandManoeuvres)
            break;
        const bool left = worst == tacks.size() - 1
            || (worst > 0
                && tacks[worst - 1] + gybes[worst - 1] < tacks[worst + 1] + gybes[worst + 1]);
        const std::size_t into = left ? worst - 1 : worst + 1;
        tacks[into] += tacks[worst];
        gybes[into] += gybes[worst];
        tacks.erase(tacks.begin() + static_cast<std::ptrdiff_t>(worst));
        gybes.erase(gybes.begin() + static_cast<std::ptrdiff_t>(worst));
        edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(left ? worst - 1 : worst));
    }
    return edges;
}

// The largest error of a column's widenings, and the band that has it.
std::pair<double, std::size_t> WorstWidening(const SWindFit& fit, bool downwind)
{
    std::pair<double, std::size_t> worst {0, 0};
    for (std::size_t b = 0; b < fit.bands.size(); ++b) {
        const double error = (downwind ? fit.bands[b].downwind : fit.bands[b].upwind).error;
        if (error > worst.first)
            worst = {error, b};
    }
    return worst;
}

// Whether any band of a column widens the angle by more than kMinWidenErrors of its errors.
bool Widens(const SWindFit& fit, bool downwind)
{
    return std::any_of(fit.bands.begin(), fit.bands.end(), [downwind](const SWindFitBand& band) {
        const SEstimate& cell = downwind ? band.downwind : band.upwind;
        return std::fabs(cell.value) > kMinWidenErrors * cell.error;
    });
}

// What the wind fit may change, and why not the rest.
SWindFitPlan PlanOf(SCalibration& c, const std::vector<SManoeuvre>& manoeuvres,
    const std::vector<long>& days, const SInstrumentCorrections& base)
{
    SWindFitPlan plan;
    plan.base = base;
    const bool directions = std::any_of(manoeuvres.begin(), manoeuvres.end(),
        [](const SManoeuvre& m) { return m.DirectionsComparable(); });
    if (manoeuvres.empty()) {
        c.factorNotFitted = c.upwindNotFitted = c.downwindNotFitted = "no manoeuvres";
    } else if (!directions) {
        c.factorNotFitted = c.upwindNotFitted = c.downwindNotFitted
            = "without a heading only the mirror of the true wind angle is known";
    } else if (!c.speed.Fitted()) {
        c.upwindNotFitted = c.downwindNotFitted
            = "without a speed over ground the log's factor takes its place";
        const std::string tacks = DriftAlongBoards(manoeuvres, days, false);
        c.factorNotFitted = tacks.empty() ? DriftAlongBoards(manoeuvres, days, true) : tacks;
        plan.factor = c.factorNotFitted.empty();
    } else {
        for (const bool gybes : {false, true}) {
            std::string& why = gybes ? c.downwindNotFitted : c.upwindNotFitted;
            const std::size_t count = CountOf(manoeuvres, gybes);
            why = DriftAlongBoards(manoeuvres, days, gybes);
            if (count < kMinBandManoeuvres)
                why = "only " + std::to_string(count) + (gybes ? " gybe" : " tack")
                    + (count == 1 ? "" : "s") + ", and at least "
                    + std::to_string(kMinBandManoeuvres) + " are needed";
            (gybes ? plan.downwind : plan.upwind) = why.empty();
        }
    }
    return plan;
}

} // namespace

CCalibrator::CCalibrator(const SInstrumentCorrections& given)
    : m_given(given)
    , m_detector(
          [this](const SManoeuvre& m) { Take(m); }, [this](const SRounding& r) { TakeRounding(r); })
{ }

void CCalibrator::Take(const SManoeuvre& m)
{
    const auto [from, to] = m_byTime.equal_range(m.seconds);
    for (auto it = from; it != to; ++it) {
        const SManoeuvre& found = m_manoeuvres[it->second];
        if (found.dated == m.dated && found.gybe == m.gybe && found.before == m.before
            && found.after == m.after) {
            ++m_repeated;
            return;
        }
    }
    m_byTime.emplace(m.seconds, m_manoeuvres.size());
    m_manoeuvres.push_back(m);
    m_manoeuvreDays.push_back(m_day);
}

void CCalibrator::TakeRounding(const SRounding& r)
{
    const bool repeated = std::any_of(
        m_roundings.begin(), m_roundings.end(), [&r](const SRounding& found) {
            return found.seconds == r.seconds && found.before == r.before && found.after == r.after;
        });
    if (!repeated)
        m_roundings.push_back(r);
}

long CCalibrator::DayOf(const SComputedWind& computed) const
{
    // Logs without a date are days of their own.
    if (!computed.logDated)
        return -1 - m_log;
    return static_cast<long>(std::floor(*computed.logSeconds / kSecondsPerDay));
}

void CCalibrator::OnTrueWind(const SComputedWind& computed)
{
    if (!computed.logSeconds) {
        ++m_untimed;
        return;
    }
    m_day = DayOf(computed);
    const SApparentInput& measured = computed.measured;
    const double seconds = *computed.logSeconds;
    m_detector.Add({seconds, computed.logDated, measured, computed.heel, computed.fromGround,
        DirectionOf(computed.wind).value_or(std::nan(""))});

    const std::optional<SGroundTrack>& track = computed.track;
    if (!track || computed.fromGround.speed || computed.fromGround.heading)
        return;
    // The heading and the course in one reference when they can be, else a magnetic heading
    // against the true course, which the fit turns by the variation unknown.
    std::optional<double> heading, course;
    bool sameReference = true;
    if (measured.headingTrue && track->courseTrue) {
        heading = measured.headingTrue;
        course = track->courseTrue;
    } else if (measured.headingMagnetic && track->courseMagnetic) {
        heading = measured.headingMagnetic;
        course = track->courseMagnetic;
    } else if (measured.headingMagnetic && track->courseTrue) {
        heading = measured.headingMagnetic;
        course = track->courseTrue;
        sameReference = false;
    }
    if (heading)
        m_speed.Add({seconds, m_day, measured.angle > 180, std::fabs(measured.SignedAngle()) < 90,
            measured.waterKnots, *heading, track->knots, *course, sameReference, computed.heel});
}

void CCalibrator::OnEndOfLog()
{
    m_detector.EndOfLog();
    m_speed.EndOfLog();
    ++m_log;
}

SCalibration CCalibrator::Calibrate() const
{
    SCalibration c;
    c.given = m_given;
    // The corrections that the fits start from: the log's and the compass's from the speed over
    // ground, and the others given, but for those that the fits find, so that what they find
    // does not depend on what was given.
    SInstrumentCorrections base = m_given;
    c.speed = m_speed.Fit();
    if (c.speed.Fitted()) {
        base.stwFactor = c.speed.factor.value;
        base.stwFactorPort.reset();
        base.stwFactorStarboard.reset();
        if (c.speed.TacksDiffer()) {
            base.stwFactorPort = c.speed.port->value;
            base.stwFactorStarboard = c.speed.starboard->value;
        }
        if (c.speed.headingOffset)
            base.headingOffset = c.speed.headingOffset->value;
    }
    const std::vector<double> weights = TurnWeights(m_manoeuvres);
    SWindFitPlan plan = PlanOf(c, m_manoeuvres, m_manoeuvreDays, base);

    // The wind speed needs the log's factor and the vane's offset; the table, which turns the
    // angles alone, not.
    SWindFitPlan speedPlan = plan;
    speedPlan.base.awsFactor = 1;
    speedPlan.upwind = speedPlan.downwind = false;
    c.windSpeed = FitWindSpeed(m_roundings, FitWind(m_manoeuvres, weights, speedPlan).corrections);
    if (c.windSpeed.Fitted())
        plan.base.awsFactor = c.windSpeed.factor.value;

    plan.bandEdges = BandEdges(m_manoeuvres, plan);
    c.wind = FitWind(m_manoeuvres, weights, plan);
    // Bands whose widening the manoeuvres do not hold are merged, then a column left out.
    for (const bool downwind : {false, true}) {
        bool& fitted = downwind ? plan.downwind : plan.upwind;
        for (auto worst = WorstWidening(c.wind, downwind); fitted && worst.first > kMaxWidenError;
            worst = WorstWidening(c.wind, downwind)) {
            if (!plan.bandEdges.empty()) {
                const std::size_t b = worst.second;
                plan.bandEdges.erase(plan.bandEdges.begin()
                    + static_cast<std::ptrdiff_t>(b == plan.bandEdges.size() ? b - 1 : b));
            } else {
                fitted = false;
                (downwind ? c.downwindNotFitted : c.upwindNotFitted) = "the jumps of the "
                    + std::string(downwind ? "gybes" : "tacks") + " do not hold it";
            }
            c.wind = FitWind(m_manoeuvres, weights, plan);
        }
    }
    // A column whose every widening is within its error of none adds nothing but the noise of
    // its values to the manoeuvres it is judged on.
    for (const bool downwind : {false, true}) {
        bool& fitted = downwind ? plan.downwind : plan.upwind;
        if (fitted && !Widens(c.wind, downwind)) {
            fitted = false;
            (downwind ? c.downwindNotFitted : c.upwindNotFitted) = "no widening beyond its error";
            c.wind = FitWind(m_manoeuvres, weights, plan);
        }
    }
    c.found = c.wind.corrections;

    c.before = MedianChanges(m_manoeuvres, m_given);
    c.after = MedianChanges(m_manoeuvres, c.found);
    c.heldOutAfter = {Percentile(c.wind.heldOutJumps, 50), Percentile(c.wind.heldOutMirrors, 50)};
    std::vector<double> spreads;
    for (const SManoeuvre& m : m_manoeuvres) {
        if (m.DirectionsComparable()) {
            spreads.push_back(m.beforeSpread);
            spreads.push_back(m.afterSpread);
        }
    }
    c.directionSpread = Percentile(spreads, 50);

    // Each day on its own: the offset from its manoeuvres, the factor from its speed over
    // ground, else from its jumps.
    std::vector<long> days = m_speed.Days();
    days.insert(days.end(), m_manoeuvreDays.begin(), m_manoeuvreDays.end());
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::vector<SEstimate> offsets, factors;
    SWindFitPlan dayPlan = plan;
    dayPlan.bandEdges.clear();
    for (const long day : days) {
        SDayCalibration d;
        d.day = day;
        std::vector<SManoeuvre> ofDay;
        std::vector<double> dayWeights;
        for (std::size_t i = 0; i < m_manoeuvres.size(); ++i) {
            if (m_manoeuvreDays[i] == day) {
                ofDay.push_back(m_manoeuvres[i]);
                dayWeights.push_back(weights[i]);
            }
        }
        d.manoeuvres = ofDay.size();
        if (ofDay.size() >= TrustRules::kMinManoeuvres) {
            const SWindFit fit = FitWind(ofDay, dayWeights, dayPlan);
            d.offset = fit.offset;
            if (dayPlan.factor)
                d.factor = fit.factor;
        }
        if (c.speed.Fitted()) {
            const SSpeedFit speed = m_speed.Fit(day);
            if (speed.Fitted())
                d.factor = speed.factor;
        }
        offsets.push_back(d.offset);
        factors.push_back(d.factor);
        c.days.push_back(d);
    }
    c.offsetDays = AgreementOf(offsets);
    c.factorDays = AgreementOf(factors);
    c.wind.offset = Inflated(c.wind.offset, c.offsetDays);
    c.wind.factor = Inflated(c.wind.factor, c.factorDays);
    c.speed.factor = Inflated(c.speed.factor, c.factorDays);
    c.doubts = Doubts(c, m_manoeuvres.size());
    return c;
}

std::string CCalibrator::Report(const SCalibration& calibration) const
{
    SReportCounts counts;
    counts.rejections = m_detector.Rejections();
    counts.repeated = m_repeated;
    counts.untimed = m_untimed;
    return CalibrationReport(calibration, m_manoeuvres, counts);
}
