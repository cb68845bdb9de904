#include "SentenceDecoding.h"

#include "Angles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The outcome of reading one field: a value, or why there is none.
struct SField
{
    LineVerdict verdict = LineVerdict::kUsed;
    double value = 0;
    bool Ok() const { return verdict == LineVerdict::kUsed; }
};

SField NumberIn(std::string_view field, double minimum, double maximum)
{
    if (field.empty())
        return {LineVerdict::kEmptyField};
    const std::optional<double> value = ParseDecimalField(field);
    if (!value)
        return {LineVerdict::kBadField};
    if (*value < minimum || *value > maximum)
        return {LineVerdict::kOutOfRange};
    return {LineVerdict::kUsed, *value};
}

// The speed units a sentence may name, with their size against a knot.
struct SSpeedUnit
{
    std::string_view letter;
    double perKnot;
};
constexpr SSpeedUnit kKnots {"N", 1};
constexpr SSpeedUnit kMetresPerSecond {"M", kMetresPerSecondPerKnot};
constexpr SSpeedUnit kKilometresPerHour {"K", kKilometresPerNauticalMile};

SField SpeedIn(std::string_view field, const SSpeedUnit& unit, double maximumKnots)
{
    SField speed = NumberIn(field, 0, maximumKnots * unit.perKnot);
    speed.value /= unit.perKnot;
    return speed;
}

// The unit or reference letter after a value: the one expected, or nothing when the value is
// empty too.
LineVerdict LetterVerdict(
    std::string_view value, std::string_view letter, std::string_view expected)
{
    if (letter == expected)
        return LineVerdict::kUsed;
    if (!letter.empty())
        return LineVerdict::kBadField;
    return value.empty() ? LineVerdict::kUsed : LineVerdict::kEmptyField;
}

// The first of a sentence's speeds, each in its field with its unit letter after it, that is
// given; the value is in knots.
template <std::size_t N>
SField FirstSpeed(const SSentence& s, const std::size_t (&fields)[N], const SSpeedUnit (&units)[N],
    double maximumKnots)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view value = s.Field(fields[i]);
        const LineVerdict letter = LetterVerdict(value, s.Field(fields[i] + 1), units[i].letter);
        if (letter != LineVerdict::kUsed)
            return {letter};
        if (!value.empty())
            return SpeedIn(value, units[i], maximumKnots);
    }
    return {LineVerdict::kEmptyField};
}

// Fields that may be empty: nothing when empty, the reason when malformed.
std::optional<double> OptionalNumber(
    std::string_view field, double minimum, double maximum, LineVerdict& verdict)
{
    if (field.empty())
        return std::nullopt;
    const SField number = NumberIn(field, minimum, maximum);
    if (!number.Ok()) {
        verdict = number.verdict;
        return std::nullopt;
    }
    return number.value;
}

// A heading that may be empty, with its reference letter after it.
std::optional<double> OptionalHeading(
    const SSentence& s, std::size_t field, std::string_view reference, LineVerdict& verdict)
{
    const LineVerdict letter = LetterVerdict(s.Field(field), s.Field(field + 1), reference);
    if (letter != LineVerdict::kUsed) {
        verdict = letter;
        return std::nullopt;
    }
    return OptionalNumber(s.Field(field), 0, kMaxHeading, verdict);
}

// East is positive, west negative.
std::optional<double> SignedByEastWest(
    std::string_view field, std::string_view hemisphere, LineVerdict& verdict)
{
    const std::optional<double> value = OptionalNumber(field, 0, kMaxVariation, verdict);
    if (!value)
        return std::nullopt;
    if (hemisphere == "E")
        return *value;
    if (hemisphere == "W")
        return -*value;
    verdict = hemisphere.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    return std::nullopt;
}

// "A" or nothing is valid data; "V" is the instrument saying it is not.
LineVerdict StatusVerdict(std::string_view status)
{
    if (status.empty() || status == "A")
        return LineVerdict::kUsed;
    return status == "V" ? LineVerdict::kMarkedInvalid : LineVerdict::kBadField;
}

// MWV: angle, R or T, speed, unit, status.
LineVerdict DecodeMwv(const SSentence& s, Reading& reading)
{
    const std::string_view reference = s.Field(2);
    if (reference != "R" && reference != "T")
        return reference.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    const LineVerdict status = StatusVerdict(s.Field(5));
    if (status != LineVerdict::kUsed)
        return status;
    const SField angle = NumberIn(s.Field(1), 0, 360);
    if (!angle.Ok())
        return angle.verdict;
    const std::string_view unit = s.Field(4);
    const SSpeedUnit* named = nullptr;
    for (const SSpeedUnit* candidate : {&kKnots, &kMetresPerSecond, &kKilometresPerHour}) {
        if (unit == candidate->letter)
            named = candidate;
    }
    if (!named)
        return unit.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    const SField speed = SpeedIn(s.Field(3), *named, kMaxApparentKnots);
    if (!speed.Ok())
        return speed.verdict;
    const double clockwise = angle.value == 360 ? 0 : angle.value;
    if (reference == "R")
        reading = SApparentWind {clockwise, speed.value, false};
    else
        reading = SInstrumentTrueWind {clockwise, speed.value};
    return LineVerdict::kUsed;
}

// VWR: angle 0 to 180, L or R, then the speed in knots N, metres per second M and kilometres
// an hour K; the first one given is used.
LineVerdict DecodeVwr(const SSentence& s, Reading& reading)
{
    const SField angle = NumberIn(s.Field(1), 0, 180);
    if (!angle.Ok())
        return angle.verdict;
    const std::string_view side = s.Field(2);
    if (side != "L" && side != "R")
        return side.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    const SField speed = FirstSpeed(
        s, {3, 5, 7}, {kKnots, kMetresPerSecond, kKilometresPerHour}, kMaxApparentKnots);
    if (!speed.Ok())
        return speed.verdict;
    const double clockwise = side == "L" && angle.value != 0 ? 360 - angle.value : angle.value;
    reading = SApparentWind {clockwise, speed.value, true};
    return LineVerdict::kUsed;
}

// VHW: heading true, T, heading magnetic, M, knots, N, kilometres an hour, K.
LineVerdict DecodeVhw(const SSentence& s, Reading& reading)
{
    const SField speed = FirstSpeed(s, {5, 7}, {kKnots, kKilometresPerHour}, kMaxWaterKnots);
    if (!speed.Ok())
        return speed.verdict;
    LineVerdict verdict = LineVerdict::kUsed;
    SWaterSpeed water {
        speed.value, OptionalHeading(s, 1, "T", verdict), OptionalHeading(s, 3, "M", verdict)};
    if (verdict != LineVerdict::kUsed)
        return verdict;
    reading = water;
    return LineVerdict::kUsed;
}

// HDT or HDM: the heading and its reference letter.
LineVerdict DecodeSingleHeading(const SSentence& s, Reading& reading,
    std::optional<double> SHeading::* slot, const char* letter)
{
    const SField heading = NumberIn(s.Field(1), 0, kMaxHeading);
    if (!heading.Ok())
        return heading.verdict;
    const LineVerdict reference = LetterVerdict(s.Field(1), s.Field(2), letter);
    if (reference != LineVerdict::kUsed)
        return reference;
    SHeading result;
    result.*slot = WrapDegrees(heading.value);
    reading = result;
    return LineVerdict::kUsed;
}

LineVerdict DecodeHdt(const SSentence& s, Reading& reading)
{
    return DecodeSingleHeading(s, reading, &SHeading::headingTrue, "T");
}

LineVerdict DecodeHdm(const SSentence& s, Reading& reading)
{
    return DecodeSingleHeading(s, reading, &SHeading::headingMagnetic, "M");
}

// HDG: sensor heading, deviation, E or W, variation, E or W.
LineVerdict DecodeHdg(const SSentence& s, Reading& reading)
{
    const SField sensor = NumberIn(s.Field(1), 0, kMaxHeading);
    if (!sensor.Ok())
        return sensor.verdict;
    LineVerdict verdict = LineVerdict::kUsed;
    const std::optional<double> deviation = SignedByEastWest(s.Field(2), s.Field(3), verdict);
    const std::optional<double> variation = SignedByEastWest(s.Field(4), s.Field(5), verdict);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    SHeading heading;
    heading.headingMagnetic = WrapDegrees(sensor.value + deviation.value_or(0));
    heading.variation = variation;
    reading = heading;
    return LineVerdict::kUsed;
}

// A run of decimal digits, nothing else.
bool ParseDigits(std::string_view text, int& value)
{
    if (text.empty() || text.size() > 4)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// hhmmss or hhmmss.ss
SField TimeOfDay(std::string_view field)
{
    if (field.empty())
        return {LineVerdict::kEmptyField};
    int hours = 0, minutes = 0, seconds = 0;
    if (field.size() < 6 || (field.size() > 6 && field[6] != '.')
        || !ParseDigits(field.substr(0, 2), hours) || !ParseDigits(field.substr(2, 2), minutes)
        || !ParseDigits(field.substr(4, 2), seconds))
        return {LineVerdict::kBadField};
    double fraction = 0;
    if (field.size() > 7) {
        const std::optional<double> digits = ParseDecimalField(field.substr(6));
        if (!digits)
            return {LineVerdict::kBadField};
        fraction = *digits;
    }
    if (hours > 23 || minutes > 59 || seconds > 60)
        return {LineVerdict::kOutOfRange};
    return {LineVerdict::kUsed, hours * 3600.0 + minutes * 60.0 + seconds + fraction};
}

// Two-digit years are taken as 1980 to 2079.
int FullYear(std::string_view digits, int year)
{
    return digits.size() > 2 ? year : year + (year >= 80 ? 1900 : 2000);
}

// The time of day and, when day, month and year are all given, the date.
LineVerdict ReadTimeAndDate(std::string_view time, std::string_view day, std::string_view month,
    std::string_view year, SLogTime& logTime)
{
    const SField seconds = TimeOfDay(time);
    if (!seconds.Ok())
        return seconds.verdict;
    logTime = SLogTime {seconds.value, std::nullopt, std::nullopt, std::nullopt};
    if (day.empty() && month.empty() && year.empty())
        return LineVerdict::kUsed;
    int d = 0, m = 0, y = 0;
    if (!ParseDigits(day, d) || !ParseDigits(month, m) || !ParseDigits(year, y))
        return day.empty() || month.empty() || year.empty() ? LineVerdict::kEmptyField
                                                            : LineVerdict::kBadField;
    if (d < 1 || d > 31 || m < 1 || m > 12)
        return LineVerdict::kOutOfRange;
    logTime.day
        = DaysFromCivil(FullYear(year, y), static_cast<unsigned>(m), static_cast<unsigned>(d));
    return LineVerdict::kUsed;
}

// RMC: time, status, position, speed and course over ground, date ddmmyy, magnetic variation
// and E or W.
LineVerdict DecodeRmc(const SSentence& s, Reading& reading)
{
    const std::string_view date = s.Field(9);
    if (!date.empty() && date.size() != 6)
        return LineVerdict::kBadField;
    std::string_view day, month, year;
    if (!date.empty()) {
        day = date.substr(0, 2);
        month = date.substr(2, 2);
        year = date.substr(4);
    }
    SLogTime time;
    LineVerdict verdict = ReadTimeAndDate(s.Field(1), day, month, year, time);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    time.variation = SignedByEastWest(s.Field(10), s.Field(11), verdict);
    // A fix without motion has no course; the time still counts.
    const std::optional<double> knots = OptionalNumber(s.Field(7), 0, kMaxGroundKnots, verdict);
    const std::optional<double> course = OptionalNumber(s.Field(8), 0, kMaxHeading, verdict);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    if (knots && course && s.Field(2) == "A")
        time.track = SGroundTrack {*knots, WrapDegrees(*course), std::nullopt};
    reading = time;
    return LineVerdict::kUsed;
}

// VTG: course true, T, course magnetic, M, knots, N, kilometres an hour, K, and in NMEA 2.3 the
// mode, N when the data is not valid.
LineVerdict DecodeVtg(const SSentence& s, Reading& reading)
{
    if (s.Field(9) == "N")
        return LineVerdict::kMarkedInvalid;
    const SField speed = FirstSpeed(s, {5, 7}, {kKnots, kKilometresPerHour}, kMaxGroundKnots);
    if (!speed.Ok())
        return speed.verdict;
    LineVerdict verdict = LineVerdict::kUsed;
    SGroundTrack track {
        speed.value, OptionalHeading(s, 1, "T", verdict), OptionalHeading(s, 3, "M", verdict)};
    if (verdict != LineVerdict::kUsed)
        return verdict;
    if (!track.courseTrue && !track.courseMagnetic)
        return LineVerdict::kEmptyField;
    for (std::optional<double>* course : {&track.courseTrue, &track.courseMagnetic}) {
        if (*course)
            *course = WrapDegrees(**course);
    }
    reading = track;
    return LineVerdict::kUsed;
}

bool IsHeelName(std::string_view name)
{
    const auto equalAnyCase = [name](std::string_view upper) {
        return name.size() == upper.size()
            && std::equal(name.begin(), name.end(), upper.begin(),
                [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b; });
    };
    return equalAnyCase("ROLL") || equalAnyCase("HEEL");
}

// XDR: transducers of four fields each, type, value, unit and name; the heel is an angle (A) in
// degrees (D) named ROLL or HEEL. Each name is looked for with its three fields before it, so
// that a transducer after a broken one, as some instruments send, is still found.
LineVerdict DecodeXdr(const SSentence& s, Reading& reading)
{
    for (std::size_t name = 4; name <= s.fieldCount; ++name) {
        if (!IsHeelName(s.Field(name)) || s.Field(name - 3) != "A" || s.Field(name - 1) != "D")
            continue;
        const SField heel = NumberIn(s.Field(name - 2), -kMaxHeel, kMaxHeel);
        if (!heel.Ok())
            return heel.verdict;
        reading = SHeel {std::fabs(heel.value)};
        return LineVerdict::kUsed;
    }
    return LineVerdict::kUnknownSentence;
}

// ZDA: time, day, month, year, and the local zone, which is not needed.
LineVerdict DecodeZda(const SSentence& s, Reading& reading)
{
    SLogTime time;
    const LineVerdict verdict
        = ReadTimeAndDate(s.Field(1), s.Field(2), s.Field(3), s.Field(4), time);
    if (verdict == LineVerdict::kUsed)
        reading = time;
    return verdict;
}

// The sentences read: the fewest fields each must have, and how its fields are read.
// The three letters of a type as one number, so that finding a decoder takes a compare a row.
constexpr std::uint32_t TypeKey(std::string_view type)
{
    return type.size() != 3 ? 0
                            : static_cast<std::uint32_t>(static_cast<unsigned char>(type[0])) << 16
            | static_cast<std::uint32_t>(static_cast<unsigned char>(type[1])) << 8
            | static_cast<unsigned char>(type[2]);
}

struct SDecoder
{
    std::uint32_t type;
    std::size_t minimumFields;
    LineVerdict (*decode)(const SSentence&, Reading&);
};

constexpr SDecoder kDecoders[] = {
    {TypeKey("MWV"), 4, DecodeMwv},
    {TypeKey("VWR"), 4, DecodeVwr},
    {TypeKey("VHW"), 6, DecodeVhw},
    {TypeKey("HDT"), 2, DecodeHdt},
    {TypeKey("HDM"), 2, DecodeHdm},
    {TypeKey("HDG"), 5, DecodeHdg},
    {TypeKey("RMC"), 9, DecodeRmc},
    {TypeKey("ZDA"), 4, DecodeZda},
    {TypeKey("VTG"), 8, DecodeVtg},
    {TypeKey("XDR"), 4, DecodeXdr},
};

} // namespace

long DaysFromCivil(long year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

std::optional<double> ParseDecimalField(std::string_view field)
{
    std::size_t start = 0;
    if (!field.empty() && (field[0] == '+' || field[0] == '-'))
        start = 1;
    bool point = false, digit = false;
    // The digits as a whole number and the places after the point, while they stay exact.
    std::uint64_t whole = 0;
    int significant = 0, decimals = 0;
    for (std::size_t i = start; i < field.size(); ++i) {
        if (field[i] >= '0' && field[i] <= '9') {
            digit = true;
            whole = whole * 10 + static_cast<unsigned>(field[i] - '0');
            significant += whole != 0;
            decimals += point;
        } else if (field[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    // Fifteen digits and a power of ten up to 22 are exact doubles, so one division rounds the
    // value correctly: the same double as from_chars gives, without its cost on every field.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
        1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (significant <= 15 && decimals <= 22) {
        const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
        return field[0] == '-' ? -value : value;
    }
    double value = 0;
    // from_chars takes no '+'; a '-' it reads itself.
    const char* begin = field.data() + (field[0] == '+' ? 1 : 0);
    const char* end = field.data() + field.size();
    const std::from_chars_result result
        = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (result.ptr != end || result.ec != std::errc())
        return std::nullopt;
    return value;
}

LineVerdict DecodeSentence(const SSentence& s, Reading& reading)
{
    const std::uint32_t type = TypeKey(s.type);
    for (const SDecoder& decoder : kDecoders) {
        if (decoder.type != type)
            continue;
        if (s.fieldCount < decoder.minimumFields)
            return LineVerdict::kTruncated;
        return decoder.decode(s, reading);
    }
    return LineVerdict::kUnknownSentence;
}

bool IsInstrumentTrueWindLine(std::string_view tagged)
{
    const std::string_view line = WithoutTagBlock(tagged);
    if (line.size() < 7 || line[0] != '$' || line.find_first_of(",*") != 6)
        return false;
    const std::string_view type = line.substr(3, 3);
    if (type == "VWT" || type == "MWD")
        return true;
    if (type != "MWV" || line[6] != ',')
        return false;
    // The reference is field 2; the fields end at the checksum.
    const std::size_t second = line.find_first_of(",*", 7);
    if (second == std::string_view::npos || line[second] != ',')
        return false;
    const std::size_t end = line.find_first_of(",*", second + 1);
    return line.substr(second + 1, end == std::string_view::npos ? end : end - second - 1) == "T";
}
