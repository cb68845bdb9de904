// Any bytes as a boat file: a refusal names the file and takes nothing, and what is taken lies in
// the ranges of the man page, the true wind angle table in the shape that WidenAt reads.
#include "BoatFile.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

namespace {

// Both ends count as inside. A NaN compares false with everything, so it fails the check.
bool Within(double value, double low, double high)
{
    return value >= low && value <= high;
}

bool WithinFactors(double value)
{
    return Within(value, 0.5, 1.5);
}

// The search stops at the first neighbours where the left is not below the right, so equal points
// fail too: 6, 10, 10 stops at the pair of tens. An empty axis passes, which is why CheckTable
// asks for angles separately. A NaN passes here as well, and the range check after it catches
// that.
bool Rising(const std::vector<double>& points)
{
    return std::adjacent_find(points.begin(), points.end(), std::greater_equal<double>())
        == points.end();
}

void CheckTable(const STwaCorrection& table)
{
    // An empty table ends here, as front() and back() further down need at least one point.
    if (table.Empty()) {
        Require(table.trueDegrees.empty() && table.widenDegrees.empty(), "no half a table");
        return;
    }
    Require(!table.trueDegrees.empty() && Rising(table.trueKnots) && Rising(table.trueDegrees),
        "the axes of a table rise");
    Require(std::all_of(table.trueKnots.begin(), table.trueKnots.end(),
                [](double knots) { return Within(knots, 0, 100); })
            && std::all_of(table.trueDegrees.begin(), table.trueDegrees.end(),
                [](double degrees) { return Within(degrees, 0, 180); }),
        "the axes of a table lie in their ranges");
    // Rows go by wind speed and columns by angle: 3 speeds and 4 angles need 3 rows of 4 values.
    // The shape is settled before WidenAt is called.
    Require(table.widenDegrees.size() == table.trueKnots.size(), "a row for each wind speed");
    for (const std::vector<double>& row : table.widenDegrees) {
        Require(row.size() == table.trueDegrees.size(), "a value for each angle");
        Require(std::all_of(
                    row.begin(), row.end(), [](double widen) { return Within(widen, -30, 30); }),
            "the widening lies in its range");
    }
    // Between the points and beyond them, the widening stays among the table's values.
    for (const double knots :
        {-1.0, table.trueKnots.front(), table.trueKnots.back() / 2 + 0.5, 200.0})
        for (const double degrees : {-1.0, table.trueDegrees.front(), 95.0, 200.0})
            Require(
                Within(table.WidenAt(knots, degrees), -30, 30), "the widening read stays in range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SReadingRules rules;
    // A rule that only the command line sets.
    rules.maxAgeSeconds = 7;
    // A value here is the refusal message; an empty optional means the text was taken.
    if (const std::optional<std::string> error = ReadBoatText(text, "boat.toml", rules)) {
        Require(error->rfind("boat.toml:", 0) == 0, "a refusal names the file");
        // The reader gets rules itself, not a copy, so a file refused partway must not leave its
        // earlier settings behind.
        Require(rules.corrections.IsIdentity() && !rules.boatVariation && rules.maxAgeSeconds == 7,
            "a refused file takes nothing");
        return 0;
    }
    Require(rules.maxAgeSeconds == 7, "the file leaves the command line's rules");
    const SInstrumentCorrections& c = rules.corrections;
    Require(Within(c.awaOffset, -45, 45) && Within(c.headingOffset, -45, 45),
        "the offsets lie in their ranges");
    // A port or starboard factor that is not given counts as 1, which is in range, so just a given
    // one can fail.
    Require(WithinFactors(c.awsFactor) && WithinFactors(c.stwFactor)
            && WithinFactors(c.stwFactorPort.value_or(1))
            && WithinFactors(c.stwFactorStarboard.value_or(1)),
        "the factors lie in their range");
    Require(Within(c.leewayCoefficient, 0, 100), "the leeway coefficient lies in its range");
    Require(Within(rules.boatVariation.value_or(0), -180, 180), "the variation lies in its range");
    CheckTable(c.twaCorrection);
    return 0;
}
