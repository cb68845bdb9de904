#pragma once

#include "CalibrationFit.h"
#include "ManoeuvreDetector.h"
#include "WindOutput.h"

#include <map>
#include <string>
#include <vector>

// When an estimate can be trusted: from enough manoeuvres, in a steady wind, its true wind
// direction moving little over the stretches and across the manoeuvres after the corrections;
// without a heading, the true wind angles mirroring after the corrections (medians, degrees).
namespace TrustRules {
inline constexpr std::size_t kMinManoeuvres = 6;
inline constexpr double kMaxDirectionSpread = 5;
inline constexpr double kMaxJumpAfter = 5;
inline constexpr double kMaxMirrorAfter = 5;
} // namespace TrustRules

// What the corrections found do to the manoeuvres of the logs.
struct SCalibration
{
    SCalibrationEstimate estimate;
    // The medians with the readings as they came and with the corrections found.
    SManoeuvreChanges before, after;
    // The median standard deviation of the true wind direction over the steady stretches.
    double directionSpread = 0;
};

// Finds the manoeuvres in the true winds of the logs, and from them the corrections of the
// apparent angle and the speed through water that the readings still need.
class CCalibrator : public CWindOutput
{
public:
    // The corrections the readings already had, to tell the sum of them and those found.
    explicit CCalibrator(const SInstrumentCorrections& given);

    void OnTrueWind(const SComputedWind& computed) override;
    void OnEndOfLog() override { m_detector.EndOfLog(); }

    const std::vector<SManoeuvre>& Manoeuvres() const { return m_manoeuvres; }
    SCalibration Calibrate() const;
    // The text that --calibrate writes.
    std::string Report(const SCalibration& calibration) const;

private:
    // A manoeuvre already found in another log, as when a log is given twice, counts once.
    void Take(const SManoeuvre& manoeuvre);

    SInstrumentCorrections m_given;
    std::vector<SManoeuvre> m_manoeuvres;
    // Where each time's manoeuvres are in m_manoeuvres.
    std::multimap<double, std::size_t> m_byTime;
    std::uint64_t m_repeated = 0;
    CManoeuvreDetector m_detector;
    std::uint64_t m_untimed = 0;
};
