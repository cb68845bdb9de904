/*
 * Turns a computed wind into a JSON object with a single update and hands it to the sink as one
 * line. A table pairs each plain path with a function that picks its value and converts it to SI
 * units, or gives nothing when it is unknown. The current is added apart from the table because
 * its value is an object. The ordered JSON type keeps the keys in the order they are inserted.
 */
#include "DeltaWriter.h"

#include "Angles.h"
#include "LogTime.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using nlohmann::ordered_json;

// Returns an optional, though it has a value each time, so that the table's conditionals can offer
// std::nullopt as the other branch.
std::optional<double> MetresPerSecond(double knots)
{
    return knots * kMetresPerSecondPerKnot;
}

std::optional<double> Radians(const std::optional<double>& degrees)
{
    if (!degrees)
        return std::nullopt;
    return DegreesToRadians(*degrees);
}

// A path sent, and its value in SI units when known.
struct SDeltaRow
{
    const char* path;
    std::optional<double> (*value)(const SComputedWind& computed);
};

const SDeltaRow kRows[] = {
    {"environment.wind.speedTrue",
        [](const SComputedWind& c) { return MetresPerSecond(c.wind.knots); }},
    // Negative to port; none in a calm.
    {"environment.wind.angleTrueWater",
        [](const SComputedWind& c) { return Radians(c.wind.SignedAngle()); }},
    {"environment.wind.directionTrue",
        [](const SComputedWind& c) { return Radians(c.wind.directionTrue); }},
    {"environment.wind.directionMagnetic",
        [](const SComputedWind& c) { return Radians(c.wind.directionMagnetic); }},
    {"environment.wind.speedOverGround",
        [](const SComputedWind& c) {
            return c.groundWind ? MetresPerSecond(c.groundWind->knots) : std::nullopt;
        }},
    {"environment.wind.directionGround",
        [](const SComputedWind& c) {
            return c.groundWind ? Radians(c.groundWind->directionTrue) : std::nullopt;
        }},
    // Positive when the boat moves to the right of its heading.
    {"navigation.leewayAngle", [](const SComputedWind& c) { return Radians(c.leeway); }},
    // Positive upwind.
    {"performance.velocityMadeGood",
        [](const SComputedWind& c) { return c.vmg ? MetresPerSecond(*c.vmg) : std::nullopt; }},
};

// JSON has no way to write infinity or NaN, so such a value is left out like a missing one.
bool Known(const std::optional<double>& value)
{
    return value && std::isfinite(*value);
}

// Where the current flows to, true and magnetic, and its speed.
ordered_json Current(const SComputedWind& computed)
{
    // The caller must have checked that there is a current.
    const SFlow& current = *computed.current;
    ordered_json value {{"drift", current.knots * kMetresPerSecondPerKnot},
        {"setTrue", DegreesToRadians(current.directionTrue)}};
    // Variation is subtracted to go from true to magnetic: a set of 5 with a variation of 10 gives
    // -5, which wraps to 355.
    if (computed.variation)
        value["setMagnetic"]
            = DegreesToRadians(WrapDegrees(current.directionTrue - *computed.variation));
    return value;
}

} // namespace

void CSignalKWriter::OnTrueWind(const SComputedWind& computed)
{
    ordered_json values = ordered_json::array();
    for (const SDeltaRow& row : kRows) {
        if (const std::optional<double> value = row.value(computed); Known(value))
            values.push_back({{"path", row.path}, {"value", *value}});
    }
    if (computed.current)
        values.push_back({{"path", "environment.current"}, {"value", Current(computed)}});
    ordered_json update {{"$source", kSignalKSource}};
    // A time of day without a date does not make a full timestamp, so both are required.
    if (computed.logSeconds && computed.logDated)
        update["timestamp"] = FormatLogTime(*computed.logSeconds, true);
    update["values"] = std::move(values);
    const ordered_json delta {
        {"context", "vessels.self"}, {"updates", ordered_json::array({std::move(update)})}};
    m_line = delta.dump();
    m_out.Line(m_line, "\r\n");
}
