/*
 * Parses a line of JSON and walks its updates, looking up each value's path in one table whose row
 * names the function that reads it. The read functions check type and range, convert from SI units
 * and append readings to the caller's vector. Wind and track values go through halves that live in
 * the reader between calls, so a pair may be split over two messages. The same table supplies the
 * paths of the subscription, so what is asked for and what is understood stay in step. Verdicts of
 * single values are merged into one for the message.
 */
#include "DeltaReader.h"

#include "Angles.h"
#include "SentenceDecoding.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using SHalf = CDeltaReader::SHalf;

// What one value is read into.
struct SValueTarget
{
    // Refers to a string local to the loop in Read, so a target must not outlive its update; a
    // half that is held copies the string.
    const std::string& moment;
    CDeltaReader::SHalves& halves;
    std::vector<Reading>& readings;
};

// A value's number, or why there is none.
struct SNumber
{
    LineVerdict verdict = LineVerdict::kUsed;
    double value = 0;
    bool Ok() const { return verdict == LineVerdict::kUsed; }
};

SNumber NumberWithin(const json& value, double least, double most)
{
    if (value.is_null())
        return {LineVerdict::kEmptyField};
    if (!value.is_number())
        return {LineVerdict::kBadMessage};
    const double number = value.get<double>();
    // Written as a negated test so that a NaN, which fails both comparisons, is refused too. Both
    // bounds are themselves accepted.
    if (!(number >= least && number <= most))
        return {LineVerdict::kOutOfRange};
    return {LineVerdict::kUsed, number};
}

constexpr double kPi = 3.14159265358979323846;

SNumber Knots(const json& metresPerSecond, double most)
{
    // The limit comes in knots and is converted first, since the check is made in metres per
    // second. A refused number keeps value 0, so the division below is harmless and the verdict
    // passes through.
    SNumber number = NumberWithin(metresPerSecond, 0, most * kMetresPerSecondPerKnot);
    number.value /= kMetresPerSecondPerKnot;
    return number;
}

// An angle in radians: a direction 0 to 2 pi, or an angle off the bow, negative to port, as
// degrees 0 to 360 clockwise.
SNumber Direction(const json& radians)
{
    // A full turn is accepted either way, so both conventions pass: -pi/2 becomes -90 and wraps to
    // 270, the same as 3 pi/2.
    SNumber number = NumberWithin(radians, -2 * kPi, 2 * kPi);
    number.value = WrapDegrees(RadiansToDegrees(number.value));
    return number;
}

// A signed angle in radians, as degrees of at most most either way.
SNumber SignedDegrees(const json& radians, double most)
{
    SNumber number = NumberWithin(radians, -DegreesToRadians(most), DegreesToRadians(most));
    number.value = RadiansToDegrees(number.value);
    return number;
}

// Keeps a half; the readings it completes follow from the halves.
LineVerdict Hold(const SNumber& number, SHalf& half, const std::string& moment)
{
    // A refused value leaves the half as it was. A good one replaces what was held, even if that
    // never met its partner.
    if (number.Ok())
        half = {moment, number.value, true};
    return number.verdict;
}

bool Matches(const SHalf& half, const std::string& moment)
{
    return half.known && half.moment == moment;
}

// Called after either half arrives, so their order does not matter. Clearing both afterwards means
// a further value of the same moment cannot pair with one already used.
void CompleteWind(SValueTarget& target)
{
    CDeltaReader::SHalves& h = target.halves;
    if (!Matches(h.windAngle, target.moment) || !Matches(h.windSpeed, target.moment))
        return;
    target.readings.push_back(SApparentWind {h.windAngle.value, h.windSpeed.value, false});
    h.windAngle.known = h.windSpeed.known = false;
}

// Needs the speed and at least one course of this moment. Courses that both come before the speed
// share one reading; otherwise the reading goes out with the first course to meet the speed.
void CompleteTrack(SValueTarget& target)
{
    CDeltaReader::SHalves& h = target.halves;
    const bool courseTrue = Matches(h.courseTrue, target.moment);
    const bool courseMagnetic = Matches(h.courseMagnetic, target.moment);
    if (!Matches(h.groundSpeed, target.moment) || !(courseTrue || courseMagnetic))
        return;
    SGroundTrack track {h.groundSpeed.value, {}, {}};
    if (courseTrue)
        track.courseTrue = h.courseTrue.value;
    if (courseMagnetic)
        track.courseMagnetic = h.courseMagnetic.value;
    target.readings.push_back(track);
    // Drops a course of another moment as well, since the speed it might have joined is now spent.
    h.groundSpeed.known = h.courseTrue.known = h.courseMagnetic.known = false;
}

// The verdict is that of the angle itself: kUsed even when it is merely held. Trying to complete
// after a refused value adds nothing, because a finished pair was already taken when its second
// half came.
LineVerdict ReadWindAngle(const json& value, SValueTarget& target)
{
    const LineVerdict verdict = Hold(Direction(value), target.halves.windAngle, target.moment);
    CompleteWind(target);
    return verdict;
}

LineVerdict ReadWindSpeed(const json& value, SValueTarget& target)
{
    const LineVerdict verdict
        = Hold(Knots(value, kMaxApparentKnots), target.halves.windSpeed, target.moment);
    CompleteWind(target);
    return verdict;
}

LineVerdict ReadGroundSpeed(const json& value, SValueTarget& target)
{
    const LineVerdict verdict
        = Hold(Knots(value, kMaxGroundKnots), target.halves.groundSpeed, target.moment);
    CompleteTrack(target);
    return verdict;
}

// The member pointer is a template argument so that each course gets a plain function with the
// signature the table needs.
template <SHalf CDeltaReader::SHalves::* course>
LineVerdict ReadCourse(const json& value, SValueTarget& target)
{
    const LineVerdict verdict = Hold(Direction(value), target.halves.*course, target.moment);
    CompleteTrack(target);
    return verdict;
}

LineVerdict ReadWaterSpeed(const json& value, SValueTarget& target)
{
    const SNumber knots = Knots(value, kMaxWaterKnots);
    if (knots.Ok())
        target.readings.push_back(SWaterSpeed {knots.value, {}, {}});
    return knots.verdict;
}

// Headings and variation are sent apart, so each makes its own SHeading with one field filled
// here. Variation keeps its sign and has its own limit; a heading wraps to 0 to 360.
template <std::optional<double> SHeading::* slot>
LineVerdict ReadHeading(const json& value, SValueTarget& target)
{
    const SNumber degrees
        = slot == &SHeading::variation ? SignedDegrees(value, kMaxVariation) : Direction(value);
    if (degrees.Ok()) {
        SHeading heading;
        heading.*slot = degrees.value;
        target.readings.push_back(heading);
    }
    return degrees.verdict;
}

// An object of roll, pitch and yaw; the roll is the heel.
LineVerdict ReadAttitude(const json& value, SValueTarget& target)
{
    if (value.is_null())
        return LineVerdict::kEmptyField;
    if (!value.is_object())
        return LineVerdict::kBadMessage;
    const auto roll = value.find("roll");
    if (roll == value.end())
        return LineVerdict::kEmptyField;
    const SNumber degrees = SignedDegrees(*roll, kMaxHeel);
    // The side of the heel is dropped: a roll of -0.2 rad gives about 11.5 degrees.
    if (degrees.Ok())
        target.readings.push_back(SHeel {std::fabs(degrees.value)});
    return degrees.verdict;
}

// Digits of text from at, exactly count of them.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    // Checked before the loop so that no index passes the end of a short text.
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// YYYY-MM-DDTHH:MM:SS, a fraction of a second, and Z: the time of a fix in UTC.
LineVerdict ReadDateTime(const json& value, SValueTarget& target)
{
    if (value.is_null())
        return LineVerdict::kEmptyField;
    if (!value.is_string())
        return LineVerdict::kBadMessage;
    const std::string& text = value.get_ref<const std::string&>();
    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    // The order matters: the last Digits call succeeds only with 19 characters or more, so the
    // separators and back() are read after the length is known to suffice.
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)
        || !Digits(text, 11, 2, hours) || !Digits(text, 14, 2, minutes)
        || !Digits(text, 17, 2, seconds) || text[4] != '-' || text[7] != '-' || text[10] != 'T'
        || text[13] != ':' || text[16] != ':' || text.back() != 'Z')
        return LineVerdict::kBadMessage;
    // Without a fraction the text has exactly 20 characters, Z included. With 12:30:15.250Z at its
    // end it has 24, and the 4 characters from position 19, ".250", are parsed with their point.
    // Requiring the point there rules out a sign, which ParseDecimalField would accept.
    double fraction = 0;
    if (text.size() > 20) {
        const std::optional<double> digits
            = ParseDecimalField(std::string_view(text).substr(19, text.size() - 20));
        if (text[19] != '.' || !digits)
            return LineVerdict::kBadMessage;
        fraction = *digits;
    } else if (text.size() != 20) {
        return LineVerdict::kBadMessage;
    }
    // Digits yields no negative numbers, so the time needs upper limits alone. Second 60 is let
    // through for a leap second.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hours > 23 || minutes > 59
        || seconds > 60)
        return LineVerdict::kOutOfRange;
    // The time counts from midnight: 12:30:15.250 gives 45015.25, with the day given separately.
    target.readings.push_back(SLogTime {hours * 3600.0 + minutes * 60.0 + seconds + fraction,
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)), {}, {}});
    return LineVerdict::kUsed;
}

// A path read, with its unit, and what its value gives.
struct SPathRow
{
    std::string_view path;
    LineVerdict (*read)(const json& value, SValueTarget& target);
};

// A row added here is both subscribed to and read; nothing else needs to list the path.
const SPathRow kPaths[] = {
    // rad, negative to port; m/s.
    {"environment.wind.angleApparent", ReadWindAngle},
    {"environment.wind.speedApparent", ReadWindSpeed},
    // m/s.
    {"navigation.speedThroughWater", ReadWaterSpeed},
    // rad.
    {"navigation.headingTrue", ReadHeading<&SHeading::headingTrue>},
    {"navigation.headingMagnetic", ReadHeading<&SHeading::headingMagnetic>},
    // rad, east positive.
    {"navigation.magneticVariation", ReadHeading<&SHeading::variation>},
    // m/s; rad.
    {"navigation.speedOverGround", ReadGroundSpeed},
    {"navigation.courseOverGroundTrue", ReadCourse<&CDeltaReader::SHalves::courseTrue>},
    {"navigation.courseOverGroundMagnetic", ReadCourse<&CDeltaReader::SHalves::courseMagnetic>},
    // roll, pitch and yaw in rad.
    {"navigation.attitude", ReadAttitude},
    // The time of the fix, as RMC's.
    {"navigation.datetime", ReadDateTime},
};

// Returns a row of the static table, or null for a path that is not a string or not listed. The
// match is exact, case included.
const SPathRow* FindPath(const json& path)
{
    if (!path.is_string())
        return nullptr;
    const std::string& text = path.get_ref<const std::string&>();
    for (const SPathRow& row : kPaths) {
        if (row.path == text)
            return &row;
    }
    return nullptr;
}

// The source and timestamp of an update, which its halves must share.
std::string MomentOf(const json& update)
{
    // "$source" is preferred, and the label of a "source" object is used when there is no such
    // string.
    std::string moment;
    if (const auto source = update.find("$source"); source != update.end() && source->is_string())
        moment = source->get<std::string>();
    else if (const auto object = update.find("source");
        object != update.end() && object->is_object()) {
        if (const auto label = object->find("label"); label != object->end() && label->is_string())
            moment = label->get<std::string>();
    }
    // The separator keeps source and timestamp from running together, so that "a" with "bc"
    // differs from "ab" with "c".
    moment += '\n';
    if (const auto timestamp = update.find("timestamp");
        timestamp != update.end() && timestamp->is_string())
        moment += timestamp->get<std::string>();
    return moment;
}

// The verdict of a message of several values: used when any was, else the first reason.
void Combine(LineVerdict& overall, LineVerdict value)
{
    // kUnknownMessage is the starting state and gives way to whatever comes first. After that only
    // kUsed replaces a verdict: kOutOfRange, kUsed, kEmptyField ends as kUsed.
    if (overall == LineVerdict::kUnknownMessage || value == LineVerdict::kUsed)
        overall = value;
}

} // namespace

// Built once, on the first call. The views point at string literals in the table, so they stay
// valid for the whole run.
const std::vector<std::string_view>& SignalKPaths()
{
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> all;
        for (const SPathRow& row : kPaths)
            all.push_back(row.path);
        return all;
    }();
    return paths;
}

std::string SubscriptionMessage()
{
    json subscribe = json::array();
    // The library turns a braced list of pairs that start with strings into an object, so each
    // path adds {"path": ..., "policy": "instant"}.
    for (std::string_view path : SignalKPaths())
        subscribe.push_back({{"path", path}, {"policy", "instant"}});
    return json {{"context", "vessels.self"}, {"subscribe", subscribe}}.dump();
}

LineVerdict CDeltaReader::Read(std::string_view line, std::vector<Reading>& readings)
{
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object and so ends as kBadMessage.
    const json message = json::parse(line, nullptr, false);
    if (!message.is_object())
        return LineVerdict::kBadMessage;
    // The hello names this vessel.
    if (const auto self = message.find("self"); self != message.end()) {
        if (self->is_string())
            m_self = self->get<std::string>();
        return LineVerdict::kUnknownMessage;
    }
    const auto updates = message.find("updates");
    if (updates == message.end())
        return LineVerdict::kUnknownMessage;
    if (!updates->is_array())
        return LineVerdict::kBadMessage;
    // A message without a context is read as it stands. Once the hello has been seen, another
    // vessel's context is passed over before its values can touch the halves.
    if (const auto context = message.find("context"); context != message.end()) {
        if (!context->is_string())
            return LineVerdict::kBadMessage;
        if (!m_self.empty() && *context != m_self && *context != "vessels.self")
            return LineVerdict::kUnknownMessage;
    }
    LineVerdict verdict = LineVerdict::kUnknownMessage;
    for (const json& update : *updates) {
        // For an update that is not an object, end() is just a placeholder; the test below checks
        // the type before it looks at the iterator.
        const auto values = update.is_object() ? update.find("values") : update.end();
        if (!update.is_object() || values == update.end() || !values->is_array()) {
            // A malformed update counts towards the verdict but does not stop the ones after it.
            Combine(verdict, LineVerdict::kBadMessage);
            continue;
        }
        const std::string moment = MomentOf(update);
        SValueTarget target {moment, m_halves, readings};
        for (const json& value : *values) {
            const auto path = value.is_object() ? value.find("path") : value.end();
            // A value that is not an object ends up with no row too, so the lookup of "value"
            // below runs on objects. Paths not in the table leave the verdict alone.
            const SPathRow* row = path != value.end() ? FindPath(*path) : nullptr;
            if (!row)
                continue;
            const auto given = value.find("value");
            Combine(verdict,
                given == value.end() ? LineVerdict::kEmptyField : row->read(*given, target));
        }
    }
    return verdict;
}
