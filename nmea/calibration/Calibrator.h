#pragma once

#include "CalibrationFit.h"
#include "ManoeuvreDetector.h"
#include "SpeedFit.h"
#include "WindOutput.h"
#include "WindSpeedFit.h"

#include <map>
#include <string>
#include <vector>

// When an estimate can be trusted: from enough manoeuvres, its corrections bettering the
// manoeuvres left out of the fit, the days agreeing, the offset and the log's factor known
// precisely enough to be used; where the log's factor rests on the jumps,
// in a steady wind, its true wind direction moving little over the stretches and across the
// manoeuvres after the corrections; without a heading, the true wind angles mirroring after the
// corrections (medians, degrees).
namespace TrustRules {
inline constexpr std::size_t kMinManoeuvres = 6;
// A fit to all manoeuvres but one predicts that one a little worse than the fit to all of them:
// the held-out medians may be this much larger than those before, as printed, when the
// corrections given already hold.
inline constexpr double kHeldOutAllowance = 0.1;
inline constexpr double kMaxDirectionSpread = 5;
inline constexpr double kMaxJumpAfter = 5;
inline constexpr double kMaxMirrorAfter = 5;
// The precision a value needs to be used: twice its standard error, within which the truth lies
// 19 times in 20, no more than this. An offset off by 0.3 degrees splits the true wind direction
// of the tacks by 0.6; a factor off by 0.01 turns the true wind angle upwind by about as much.
inline constexpr double kMaxOffsetUncertainty = 0.3;
inline constexpr double kMaxFactorUncertainty = 0.01;
} // namespace TrustRules

// What the wind fit widens: the bands of true wind speed, each with enough tacks and gybes,
// and no widening known worse than kMaxWidenError. The turns of the wind along the boards
// between manoeuvres no more than kMaxBoardSeconds apart, signed by the board's side, may not
// lean one way by more than kMinDrift degrees and kMaxLean of their errors.
namespace TableRules {
inline constexpr double kBandEdges[] = {6, 10, 15, 20};
inline constexpr std::size_t kMinBandManoeuvres = 10;
inline constexpr double kMaxWidenError = 0.5;
inline constexpr double kMinWidenErrors = 2;
inline constexpr double kMaxBoardSeconds = 600;
inline constexpr double kMinDrift = 2;
inline constexpr double kMaxLean = 3;
// A manoeuvre's weight falls with the turn of its wind: 1 / (1 + (turn / kTurnScale)^2).
inline constexpr double kTurnScale = 4;
} // namespace TableRules

// One day's values, to compare the days.
struct SDayCalibration
{
    long day = 0;
    std::size_t manoeuvres = 0;
    SEstimate offset, factor;
};

// What the corrections found do to the manoeuvres of the logs.
struct SCalibration
{
    // The corrections given, and the whole of them with those found.
    SInstrumentCorrections given, found;
    SSpeedFit speed;
    SWindSpeedFit windSpeed;
    SWindFit wind;
    // Why the log's factor, or a column of the table, was not fitted from the manoeuvres;
    // empty when it was.
    std::string factorNotFitted, upwindNotFitted, downwindNotFitted;
    // The medians with the readings as they came and with the corrections found, of the
    // manoeuvres themselves and of each predicted from the others.
    SManoeuvreChanges before, after, heldOutAfter;
    // The median standard deviation of the true wind direction over the steady stretches.
    double directionSpread = 0;
    std::vector<SDayCalibration> days;
    SDaysAgreement offsetDays, factorDays;
    // Why the estimate cannot be trusted; none when it can.
    std::vector<std::string> doubts;

    bool FactorFromJumps() const { return !speed.Fitted() && factorNotFitted.empty(); }
};

// Finds the manoeuvres and the steady stretches with a ground track in the true winds of the
// logs, and from them the corrections that the readings need: the log's factor from the
// speed over ground, then the wind's.
class CCalibrator : public CWindOutput
{
public:
    // The corrections the readings already had, to tell the sum of them and those found.
    explicit CCalibrator(const SInstrumentCorrections& given);

    void OnTrueWind(const SComputedWind& computed) override;
    void OnEndOfLog() override;

    const std::vector<SManoeuvre>& Manoeuvres() const { return m_manoeuvres; }
    const std::vector<SRounding>& Roundings() const { return m_roundings; }
    SCalibration Calibrate() const;
    // The text that --calibrate writes.
    std::string Report(const SCalibration& calibration) const;

private:
    // A manoeuvre already found in another log, as when a log is given twice, counts once.
    void Take(const SManoeuvre& manoeuvre);
    void TakeRounding(const SRounding& rounding);
    long DayOf(const SComputedWind& computed) const;

    SInstrumentCorrections m_given;
    std::vector<SManoeuvre> m_manoeuvres;
    std::vector<long> m_manoeuvreDays;
    std::vector<SRounding> m_roundings;
    // Where each time's manoeuvres are in m_manoeuvres.
    std::multimap<double, std::size_t> m_byTime;
    std::uint64_t m_repeated = 0;
    CManoeuvreDetector m_detector;
    CSpeedFit m_speed;
    std::uint64_t m_untimed = 0;
    long m_log = 0;
    long m_day = 0;
};
