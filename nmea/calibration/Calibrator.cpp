#include "Calibrator.h"

#include "FieldFormat.h"
#include "LogTime.h"
#include "Percentile.h"

#include <cmath>

using namespace TrustRules;

namespace {

// The true winds of a manoeuvre with some corrections.
struct STrueWinds
{
    STrueWind before, after;
    bool directions = false;

    STrueWinds(const SManoeuvre& m, const SInstrumentCorrections& corrections)
        : before(m.before.Solve(corrections))
        , after(m.after.Solve(corrections))
        , directions(m.DirectionsComparable())
    { }
};

void AppendNumber(std::string& out, double value, int decimals)
{
    if (std::isnan(value))
        out += "nan";
    else if (std::isinf(value))
        out += value > 0 ? "inf" : "-inf";
    else
        AppendFixed(out, value, decimals);
}

void AppendWinds(std::string& out, const STrueWinds& winds)
{
    if (winds.directions) {
        out += "twd ";
        AppendDegrees(out, DirectionOf(winds.before), 1);
        out += " -> ";
        AppendDegrees(out, DirectionOf(winds.after), 1);
        out += ", ";
    }
    out += "twa ";
    AppendNumber(out, winds.before.SignedAngle(), 1);
    out += " -> ";
    AppendNumber(out, winds.after.SignedAngle(), 1);
}

} // namespace

CCalibrator::CCalibrator(const SInstrumentCorrections& given)
    : m_given(given)
    , m_detector([this](const SManoeuvre& m) { Take(m); })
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
}

void CCalibrator::OnTrueWind(const SComputedWind& computed)
{
    if (!computed.logSeconds) {
        ++m_untimed;
        return;
    }
    const STrueWind& wind = computed.wind;
    m_detector.Add({*computed.logSeconds, computed.logDated, wind.input,
        DirectionOf(wind).value_or(std::nan(""))});
}

SCalibration CCalibrator::Calibrate() const
{
    SCalibration c;
    c.estimate = EstimateCorrections(m_manoeuvres);
    c.before = MedianChanges(m_manoeuvres, {});
    c.after = MedianChanges(m_manoeuvres, c.estimate.corrections);
    std::vector<double> spreads;
    for (const SManoeuvre& m : m_manoeuvres) {
        if (m.DirectionsComparable()) {
            spreads.push_back(m.beforeSpread);
            spreads.push_back(m.afterSpread);
        }
    }
    c.directionSpread = Percentile(spreads, 50);
    return c;
}

std::string CCalibrator::Report(const SCalibration& c) const
{
    const SCalibrationEstimate& e = c.estimate;
    std::string out;
    for (const SManoeuvre& m : m_manoeuvres) {
        out += m.gybe ? "gybe" : "tack";
        out += " at " + FormatLogTime(m.seconds, m.dated) + ": ";
        AppendWinds(out, STrueWinds(m, {}));
        out += "; corrected: ";
        AppendWinds(out, STrueWinds(m, e.corrections));
        out += '\n';
    }
    std::uint64_t rejected = 0;
    std::string reasons;
    const auto& rejections = m_detector.Rejections();
    for (std::size_t i = 0; i < rejections.size(); ++i) {
        if (rejections[i] == 0)
            continue;
        rejected += rejections[i];
        reasons += reasons.empty() ? " (" : ", ";
        reasons += RejectionName(static_cast<ManoeuvreRejection>(i));
        reasons += ": " + std::to_string(rejections[i]);
    }
    if (rejected != 0)
        out += "changes of side not used: " + std::to_string(rejected) + reasons + ")\n";

    out += "manoeuvres: " + std::to_string(m_manoeuvres.size()) + "\n";
    out += "awa-offset: ";
    AppendNumber(out, e.corrections.awaOffset, 2);
    out += " degrees (+- ";
    AppendNumber(out, e.offsetError, 2);
    out += ")\nstw-factor: ";
    AppendNumber(out, e.corrections.stwFactor, 3);
    out += " (+- ";
    AppendNumber(out, e.factorError, 3);
    out += ")\n";
    const auto line = [&out](const char* name, double value) {
        out += name;
        out += ": ";
        AppendNumber(out, value, 1);
        out += " degrees\n";
    };
    line("twd-jump-before", c.before.jump);
    line("twd-jump-after", c.after.jump);
    line("twa-mirror-before", c.before.mirror);
    line("twa-mirror-after", c.after.mirror);

    if (!m_given.IsIdentity()) {
        const SInstrumentCorrections all = m_given.Then(e.corrections);
        out += "In all, with the corrections given: --awa-offset ";
        AppendFixed(out, all.awaOffset, 2);
        out += " --stw-factor ";
        AppendFixed(out, all.stwFactor, 3);
        out += '\n';
    }
    if (m_repeated != 0)
        out += std::to_string(m_repeated)
            + " manoeuvres were found again in another log and count once.\n";
    if (m_untimed != 0)
        out += std::to_string(m_untimed)
            + " true winds without a log time (RMC or ZDA) could not be used.\n";
    if (!e.factorFitted && !m_manoeuvres.empty())
        out += "Without a heading only the mirror of the true wind angle is known, which does not "
               "tell the speed factor; it is left at 1.\n";
    std::string doubts;
    if (m_manoeuvres.size() < kMinManoeuvres)
        doubts += "only " + std::to_string(m_manoeuvres.size())
            + " usable manoeuvres, and at least " + std::to_string(kMinManoeuvres) + " are needed";
    if (c.directionSpread > kMaxDirectionSpread || c.after.jump > kMaxJumpAfter) {
        doubts += doubts.empty() ? "" : "; ";
        doubts += "the wind was unsteady (its direction moved by a median ";
        AppendFixed(doubts, c.directionSpread, 1);
        doubts += " degrees while sailing steadily, and by ";
        AppendFixed(doubts, c.after.jump, 1);
        doubts += " degrees across a manoeuvre after the corrections)";
    } else if (!e.factorFitted && c.after.mirror > kMaxMirrorAfter) {
        doubts += doubts.empty() ? "" : "; ";
        doubts += "the wind or the sailing was unsteady (the true wind angles still differ by a "
                  "median ";
        AppendFixed(doubts, c.after.mirror, 1);
        doubts += " degrees across a manoeuvre after the corrections)";
    }
    if (!doubts.empty())
        out += "The estimate cannot be trusted: " + doubts + ".\n";
    else if (e.factorFitted)
        out += "The estimate rests on " + std::to_string(m_manoeuvres.size())
            + " manoeuvres in a steady wind.\n";
    else
        out += "The estimate rests on " + std::to_string(m_manoeuvres.size())
            + " manoeuvres; without a heading the steadiness of the wind cannot be told.\n";
    return out;
}
