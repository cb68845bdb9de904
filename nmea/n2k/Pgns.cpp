#include "Pgns.h"

#include "Angles.h"

#include <cmath>

namespace {

// A field of a parameter group: where its bits lie in the data, least significant first as
// NMEA 2000 sends them, and the size of one count in SI units (m/s, rad).
struct SPgnField
{
    std::uint8_t offset;
    std::uint8_t bits;
    double resolution;
    bool isSigned;

    // The largest count that is a value: above it lie the codes for no value, an error and a
    // reserved one.
    std::int64_t Largest() const
    {
        const std::int64_t all = (std::int64_t {1} << (isSigned ? bits - 1 : bits)) - 1;
        return bits < 4 ? all : all - 3;
    }
};

// The count of a field of the frame; nothing when the frame is too short for it or it holds
// no value.
std::optional<std::int64_t> Count(const SCanFrame& frame, const SPgnField& field)
{
    if (field.offset + field.bits > frame.size * 8)
        return std::nullopt;
    std::uint64_t raw = 0;
    for (unsigned bit = 0; bit < field.bits; ++bit) {
        const unsigned at = field.offset + bit;
        raw |= static_cast<std::uint64_t>((frame.data[at / 8] >> (at % 8)) & 1) << bit;
    }
    std::int64_t count = static_cast<std::int64_t>(raw);
    if (field.isSigned && (raw >> (field.bits - 1)) != 0)
        count -= std::int64_t {1} << field.bits;
    if (count > field.Largest() && field.bits >= 4)
        return std::nullopt;
    return count;
}

std::optional<double> Value(const SCanFrame& frame, const SPgnField& field)
{
    const std::optional<std::int64_t> count = Count(frame, field);
    if (!count)
        return std::nullopt;
    return static_cast<double>(*count) * field.resolution;
}

void PutCount(SCanFrame& frame, const SPgnField& field, std::uint64_t raw)
{
    for (unsigned bit = 0; bit < field.bits; ++bit) {
        const unsigned at = field.offset + bit;
        const auto mask = static_cast<std::uint8_t>(1u << (at % 8));
        if ((raw >> bit) & 1)
            frame.data[at / 8] |= mask;
        else
            frame.data[at / 8] &= static_cast<std::uint8_t>(~mask);
    }
}

// A value rounded to the field's counts and held within them; not a number gives no value.
void PutValue(SCanFrame& frame, const SPgnField& field, double value)
{
    if (std::isnan(value)) {
        PutCount(frame, field, ~std::uint64_t {0} >> (64 - field.bits + field.isSigned));
        return;
    }
    const double largest = static_cast<double>(field.Largest());
    const double least = field.isSigned ? -largest - 1 : 0;
    const double count = std::fmin(std::fmax(std::round(value / field.resolution), least), largest);
    PutCount(frame, field, static_cast<std::uint64_t>(static_cast<std::int64_t>(count)));
}

// A field's value, or why there is none: not given, or outside [least, most].
struct SRead
{
    LineVerdict verdict = LineVerdict::kUsed;
    double value = 0;
    bool Ok() const { return verdict == LineVerdict::kUsed; }
};

SRead Within(const std::optional<double>& value, double least, double most)
{
    if (!value)
        return {LineVerdict::kEmptyField};
    if (*value < least || *value > most)
        return {LineVerdict::kOutOfRange};
    return {LineVerdict::kUsed, *value};
}

constexpr double kRadian = 0.0001;
constexpr double kCentimetrePerSecond = 0.01;
// A full turn, with the half count that rounding 2 pi may add.
constexpr double kTurn = 2 * 3.14159265358979323846 + kRadian / 2;

SRead Knots(const std::optional<double>& metresPerSecond, double most)
{
    const std::optional<double> knots = metresPerSecond
        ? std::optional<double>(*metresPerSecond / kMetresPerSecondPerKnot)
        : std::nullopt;
    return Within(knots, 0, most);
}

SRead DegreesAround(const std::optional<double>& radians)
{
    SRead read = Within(radians, 0, kTurn);
    read.value = WrapDegrees(RadiansToDegrees(read.value));
    return read;
}

SRead DegreesEitherWay(const std::optional<double>& radians, double most)
{
    SRead read = Within(radians, -kTurn, kTurn);
    read.value = RadiansToDegrees(read.value);
    if (read.Ok() && std::fabs(read.value) > most)
        read.verdict = LineVerdict::kOutOfRange;
    return read;
}

// The directions of headings and courses: 0 true, 1 magnetic, 2 an error, 3 none.
enum DirectionReference { kTrueNorth = 0, kMagneticNorth = 1, kDirectionError = 2 };

LineVerdict ReferenceVerdict(const std::optional<std::int64_t>& reference)
{
    if (!reference || *reference > kDirectionError)
        return LineVerdict::kEmptyField;
    return *reference == kDirectionError ? LineVerdict::kMarkedInvalid : LineVerdict::kUsed;
}

// The references of wind data.
enum WindReference {
    kTrueGround = 0,
    kMagneticGround = 1,
    kApparent = 2,
    kTrueBoat = 3,
    kTrueWater = 4,
};

struct SPgn;
using Decode = LineVerdict (*)(const SPgn& row, const SCanFrame& frame, Reading& reading);

// A parameter group read: its number, the fields its decoder takes in their order (the
// sequence number, which ties frames of one moment, is never needed), and the decoder.
struct SPgn
{
    std::uint32_t pgn;
    SPgnField fields[4];
    Decode decode;
};

// 130306 Wind Data: speed, angle, reference.
LineVerdict DecodeWind(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const std::optional<std::int64_t> reference = Count(frame, row.fields[2]);
    if (!reference || *reference > kTrueWater)
        return LineVerdict::kEmptyField;
    if (*reference == kTrueGround || *reference == kMagneticGround)
        return LineVerdict::kUnknownFrame;
    const SRead knots = Knots(Value(frame, row.fields[0]), kMaxApparentKnots);
    if (!knots.Ok())
        return knots.verdict;
    const SRead angle = DegreesAround(Value(frame, row.fields[1]));
    if (!angle.Ok())
        return angle.verdict;
    if (*reference == kApparent)
        reading = SApparentWind {angle.value, knots.value, false};
    else
        reading = SInstrumentTrueWind {angle.value, knots.value};
    return LineVerdict::kUsed;
}

// 128259 Speed: speed through water.
LineVerdict DecodeSpeed(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const SRead knots = Knots(Value(frame, row.fields[0]), kMaxWaterKnots);
    if (!knots.Ok())
        return knots.verdict;
    reading = SWaterSpeed {knots.value, {}, {}};
    return LineVerdict::kUsed;
}

// A signed angle that may be absent: nothing without a value, else at most most degrees.
LineVerdict OptionalDegrees(
    const SCanFrame& frame, const SPgnField& field, std::optional<double>& degrees)
{
    const std::optional<double> radians = Value(frame, field);
    if (!radians)
        return LineVerdict::kUsed;
    const SRead read = DegreesEitherWay(radians, kMaxVariation);
    if (read.Ok())
        degrees = read.value;
    return read.verdict;
}

// 127250 Vessel Heading: heading, deviation, variation, reference. A magnetic heading is the
// sensor's plus the deviation, as HDG gives it.
LineVerdict DecodeHeading(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const std::optional<std::int64_t> reference = Count(frame, row.fields[3]);
    if (const LineVerdict verdict = ReferenceVerdict(reference); verdict != LineVerdict::kUsed)
        return verdict;
    const SRead sensor = DegreesAround(Value(frame, row.fields[0]));
    if (!sensor.Ok())
        return sensor.verdict;
    std::optional<double> deviation;
    SHeading heading;
    for (const auto& [field, degrees] :
        {std::pair {1, &deviation}, std::pair {2, &heading.variation}}) {
        if (const LineVerdict verdict = OptionalDegrees(frame, row.fields[field], *degrees);
            verdict != LineVerdict::kUsed)
            return verdict;
    }
    if (*reference == kTrueNorth)
        heading.headingTrue = sensor.value;
    else
        heading.headingMagnetic = WrapDegrees(sensor.value + deviation.value_or(0));
    reading = heading;
    return LineVerdict::kUsed;
}

// 129026 COG & SOG, Rapid Update: reference, course, speed.
LineVerdict DecodeCourse(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const std::optional<std::int64_t> reference = Count(frame, row.fields[0]);
    if (const LineVerdict verdict = ReferenceVerdict(reference); verdict != LineVerdict::kUsed)
        return verdict;
    const SRead course = DegreesAround(Value(frame, row.fields[1]));
    if (!course.Ok())
        return course.verdict;
    const SRead knots = Knots(Value(frame, row.fields[2]), kMaxGroundKnots);
    if (!knots.Ok())
        return knots.verdict;
    SGroundTrack track {knots.value, {}, {}};
    (*reference == kTrueNorth ? track.courseTrue : track.courseMagnetic) = course.value;
    reading = track;
    return LineVerdict::kUsed;
}

// 127257 Attitude: roll.
LineVerdict DecodeAttitude(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const SRead roll = DegreesEitherWay(Value(frame, row.fields[0]), kMaxHeel);
    if (!roll.Ok())
        return roll.verdict;
    reading = SHeel {std::fabs(roll.value)};
    return LineVerdict::kUsed;
}

// 127258 Magnetic Variation: variation.
LineVerdict DecodeVariation(const SPgn& row, const SCanFrame& frame, Reading& reading)
{
    const SRead variation = DegreesEitherWay(Value(frame, row.fields[0]), kMaxVariation);
    if (!variation.Ok())
        return variation.verdict;
    SHeading heading;
    heading.variation = variation.value;
    reading = heading;
    return LineVerdict::kUsed;
}

constexpr SPgnField kReference3 {40, 3, 1, false};
constexpr SPgnField kDirection2 {56, 2, 1, false};

// Each field as canboat's database gives it: offset and length in bits, resolution, sign.
constexpr SPgn kPgns[] = {
    {kWindDataPgn, {{8, 16, kCentimetrePerSecond, false}, {24, 16, kRadian, false}, kReference3},
        DecodeWind},
    {128259, {{8, 16, kCentimetrePerSecond, false}}, DecodeSpeed},
    {127250,
        {{8, 16, kRadian, false}, {24, 16, kRadian, true}, {40, 16, kRadian, true}, kDirection2},
        DecodeHeading},
    {129026, {{8, 2, 1, false}, {16, 16, kRadian, false}, {32, 16, kCentimetrePerSecond, false}},
        DecodeCourse},
    {127257, {{40, 16, kRadian, true}}, DecodeAttitude},
    {127258, {{32, 16, kRadian, true}}, DecodeVariation},
};

const SPgn& WindData()
{
    return kPgns[0];
}

constexpr SPgnField kSequence {0, 8, 1, false};
constexpr unsigned kWindPriority = 2;

SCanFrame WindFrame(unsigned sequence, unsigned source, double metresPerSecond, double radians,
    WindReference reference)
{
    const SPgn& row = WindData();
    SCanFrame frame;
    frame.id = SCanFrame::BroadcastId(kWindDataPgn, kWindPriority, source);
    frame.size = SCanFrame::kMaxBytes;
    // Reserved bits are ones.
    frame.data.fill(0xFF);
    PutValue(frame, kSequence, sequence);
    PutValue(frame, row.fields[0], metresPerSecond);
    PutValue(frame, row.fields[1], radians);
    PutValue(frame, row.fields[2], reference);
    return frame;
}

} // namespace

LineVerdict DecodeFrame(const SCanFrame& frame, Reading& reading)
{
    const std::uint32_t pgn = frame.Pgn();
    for (const SPgn& row : kPgns) {
        if (row.pgn == pgn)
            return row.decode(row, frame, reading);
    }
    return LineVerdict::kUnknownFrame;
}

bool IsTrueWindFrame(const SCanFrame& frame)
{
    if (frame.Pgn() != kWindDataPgn)
        return false;
    const std::optional<std::int64_t> reference = Count(frame, WindData().fields[2]);
    return reference && *reference != kApparent;
}

std::vector<SCanFrame> TrueWindFrames(
    const SComputedWind& computed, unsigned sequence, unsigned source)
{
    const STrueWind& wind = computed.wind;
    // In a calm the angle is not known: NaN leaves it without a value.
    std::vector<SCanFrame> frames {WindFrame(sequence, source, wind.knots * kMetresPerSecondPerKnot,
        DegreesToRadians(wind.ClockwiseAngle()), kTrueBoat)};
    if (const std::optional<SFlow>& ground = computed.groundWind)
        frames.push_back(WindFrame(sequence, source, ground->knots * kMetresPerSecondPerKnot,
            DegreesToRadians(ground->directionTrue), kTrueGround));
    return frames;
}
