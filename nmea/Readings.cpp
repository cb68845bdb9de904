/*
 * Decodes one split sentence into a Reading. DecodeSentence picks a decoder by sentence type; the
 * decoder checks the field count, then the fields, and returns a verdict that says why a sentence
 * cannot be used. The reading is assigned as the last step, so after a verdict other than kUsed it
 * still holds what it held before. Speeds come out in knots and angles clockwise in degrees,
 * whatever units or sides the sentence used.
 */
#include "Readings.h"

#include <charconv>
#include <cmath>

namespace {

// The outcome of reading one field: a value, or why there is none.
struct SField
{
    // A default SField counts as a good value of 0, so a failure has to name its verdict.
    LineVerdict verdict = LineVerdict::kUsed;
    double value = 0;
    bool Ok() const { return verdict == LineVerdict::kUsed; }
};

SField NumberIn(std::string_view field, double minimum, double maximum)
{
    // Empty, malformed and out of range are told apart in this order, and both limits are
    // themselves allowed.
    if (field.empty())
        return {LineVerdict::kEmptyField};
    const std::optional<double> value = ParseDecimalField(field);
    if (!value)
        return {LineVerdict::kBadField};
    if (*value < minimum || *value > maximum)
        return {LineVerdict::kOutOfRange};
    return {LineVerdict::kUsed, *value};
}

// A speed given in one unit of several: knots "N", metres per second "M", kilometres an hour "K".
SField SpeedInKnots(std::string_view field, std::string_view unit, double maximumKnots)
{
    // How many of the given unit make one knot. An unknown unit is malformed when there is a
    // number beside it, but merely empty when there is none, which lets a caller try another
    // field.
    double perKnot = 1;
    if (unit == "M")
        perKnot = kMetresPerSecondPerKnot;
    else if (unit == "K")
        perKnot = kKilometresPerNauticalMile;
    else if (unit != "N")
        return {field.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField};
    // The limit is scaled to the field's own unit, so the same speed is refused whichever unit it
    // came in. After a failure the value is 0 and the division leaves it so.
    SField speed = NumberIn(field, 0, maximumKnots * perKnot);
    speed.value /= perKnot;
    return speed;
}

// Fields that may be empty: nothing when empty, the reason when malformed.
std::optional<double> OptionalNumber(
    std::string_view field, double minimum, double maximum, LineVerdict& verdict)
{
    // The verdict is written on failure alone. A caller can therefore pass one variable, set to
    // kUsed, through several calls and test it once at the end.
    if (field.empty())
        return std::nullopt;
    const SField number = NumberIn(field, minimum, maximum);
    if (!number.Ok()) {
        verdict = number.verdict;
        return std::nullopt;
    }
    return number.value;
}

// East is positive, west negative.
std::optional<double> SignedByEastWest(
    std::string_view field, std::string_view hemisphere, LineVerdict& verdict)
{
    // Without a number the hemisphere is not looked at. Since nothing is returned for an empty
    // field and for a malformed one alike, the caller has to look at the verdict to tell them
    // apart.
    const std::optional<double> value = OptionalNumber(field, 0, 180, verdict);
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

LineVerdict DecodeMwv(const SSentence& s, Reading& reading)
{
    // The count reaches as far as the speed unit; the status in field 5 is not required.
    if (s.fieldCount < 4)
        return LineVerdict::kTruncated;
    const std::string_view reference = s.Field(2);
    if (reference != "R" && reference != "T")
        return reference.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    // The status is judged before the numbers, so a sentence marked V is reported as marked
    // invalid even when its angle and speed are empty.
    const LineVerdict status = StatusVerdict(s.Field(5));
    if (status != LineVerdict::kUsed)
        return status;
    const SField angle = NumberIn(s.Field(1), 0, 360);
    if (!angle.Ok())
        return angle.verdict;
    const SField speed = SpeedInKnots(s.Field(3), s.Field(4), kMaxApparentKnots);
    if (!speed.Ok())
        return speed.verdict;
    // 360 becomes 0, which keeps clockwise angles at 0 or more and below 360.
    const double clockwise = angle.value == 360 ? 0 : angle.value;
    if (reference == "R")
        reading = SApparentWind {clockwise, speed.value};
    else
        reading = SInstrumentTrueWind {clockwise, speed.value};
    return LineVerdict::kUsed;
}

LineVerdict DecodeVwr(const SSentence& s, Reading& reading)
{
    if (s.fieldCount < 4)
        return LineVerdict::kTruncated;
    const SField angle = NumberIn(s.Field(1), 0, 180);
    if (!angle.Ok())
        return angle.verdict;
    const std::string_view side = s.Field(2);
    if (side != "L" && side != "R")
        return side.empty() ? LineVerdict::kEmptyField : LineVerdict::kBadField;
    // Knots, else metres per second, else kilometres an hour.
    SField speed {LineVerdict::kEmptyField};
    // Tries the pairs 3 and 4, 5 and 6, 7 and 8, moving on only while the speed is empty. A
    // malformed or too high speed ends the search and is reported, even if a later pair is good.
    for (std::size_t field = 3; field <= 7 && speed.verdict == LineVerdict::kEmptyField; field += 2)
        speed = SpeedInKnots(s.Field(field), s.Field(field + 1), kMaxApparentKnots);
    if (!speed.Ok())
        return speed.verdict;
    // Port angles are turned clockwise: 30 L becomes 330. 0 L must stay 0, since 360 lies outside
    // the range of the angles.
    const double clockwise = side == "L" && angle.value != 0 ? 360 - angle.value : angle.value;
    reading = SApparentWind {clockwise, speed.value};
    return LineVerdict::kUsed;
}

LineVerdict DecodeVhw(const SSentence& s, Reading& reading)
{
    if (s.fieldCount < 6)
        return LineVerdict::kTruncated;
    // The units are fixed by position here, so the unit letters in the sentence are not read.
    // Kilometres an hour stand in when the knots are empty, not when they are malformed.
    SField speed = SpeedInKnots(s.Field(5), "N", kMaxWaterKnots);
    if (speed.verdict == LineVerdict::kEmptyField && s.fieldCount >= 8)
        speed = SpeedInKnots(s.Field(7), "K", kMaxWaterKnots);
    if (!speed.Ok())
        return speed.verdict;
    LineVerdict verdict = LineVerdict::kUsed;
    // Initialisers in braces run from left to right, so with both headings malformed the second
    // one's reason is kept. Either one rejects the whole sentence, its speed included.
    SWaterSpeed water {speed.value, OptionalNumber(s.Field(1), 0, kMaxHeading, verdict),
        OptionalNumber(s.Field(3), 0, kMaxHeading, verdict)};
    if (verdict != LineVerdict::kUsed)
        return verdict;
    reading = water;
    return LineVerdict::kUsed;
}

LineVerdict DecodeSingleHeading(const SSentence& s, Reading& reading, bool isTrue)
{
    if (s.fieldCount < 1)
        return LineVerdict::kTruncated;
    const SField heading = NumberIn(s.Field(1), 0, kMaxHeading);
    if (!heading.Ok())
        return heading.verdict;
    // Just the one reference is set; the other heading and the variation stay as SHeading starts
    // them.
    SHeading result;
    (isTrue ? result.headingTrue : result.headingMagnetic) = WrapDegrees(heading.value);
    reading = result;
    return LineVerdict::kUsed;
}

LineVerdict DecodeHdg(const SSentence& s, Reading& reading)
{
    if (s.fieldCount < 5)
        return LineVerdict::kTruncated;
    const SField sensor = NumberIn(s.Field(1), 0, kMaxHeading);
    if (!sensor.Ok())
        return sensor.verdict;
    LineVerdict verdict = LineVerdict::kUsed;
    // Both calls share the verdict, and a good variation does not clear a failure left by the
    // deviation.
    const std::optional<double> deviation = SignedByEastWest(s.Field(2), s.Field(3), verdict);
    const std::optional<double> variation = SignedByEastWest(s.Field(4), s.Field(5), verdict);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    SHeading heading;
    // A missing deviation counts as 0, but a missing variation leaves the true heading unset.
    // Sensor 358 with deviation 5 E gives 363, so 3 magnetic; variation 10 W then gives -7, so 353
    // true.
    heading.headingMagnetic = WrapDegrees(sensor.value + deviation.value_or(0));
    if (variation)
        heading.headingTrue = WrapDegrees(*heading.headingMagnetic + *variation);
    heading.variation = variation;
    reading = heading;
    return LineVerdict::kUsed;
}

// A run of decimal digits, nothing else.
bool ParseDigits(std::string_view text, int& value)
{
    // Four digits at most keep the value at 9999 or less, so the int cannot overflow. On failure
    // the value may be partly read.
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
    // The length is tested first, so that the seventh character and the three digit pairs exist
    // when they are read.
    if (field.size() < 6 || (field.size() > 6 && field[6] != '.')
        || !ParseDigits(field.substr(0, 2), hours) || !ParseDigits(field.substr(2, 2), minutes)
        || !ParseDigits(field.substr(4, 2), seconds))
        return {LineVerdict::kBadField};
    double fraction = 0;
    if (field.size() > 7) {
        // The text from the point on is read as a number of its own: .25 gives 0.25. A point with
        // nothing behind it is accepted as no fraction.
        const std::optional<double> digits = ParseDecimalField(field.substr(6));
        if (!digits)
            return {LineVerdict::kBadField};
        fraction = *digits;
    }
    // Second 60 is let through for leap seconds.
    if (hours > 23 || minutes > 59 || seconds > 60)
        return {LineVerdict::kOutOfRange};
    // 123519.5 gives 43200 + 2100 + 19.5 = 45319.5 seconds since midnight.
    return {LineVerdict::kUsed, hours * 3600.0 + minutes * 60.0 + seconds + fraction};
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
long DaysFromCivil(long year, unsigned month, unsigned day)
{
    // Counts years from March, so that the leap day is the last of its year and January and
    // February belong to the year before. 2024-03-01 has era 5, year 24 of the era and day 0 of
    // the year: 730485 + 8766 - 719468 = 19783.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // The -3 becomes a large unsigned number, and the sum wraps round to the month counted from
    // March as 0. The division gives the days before that month, such as 155 / 5 = 31 for April.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

LineVerdict ReadTime(std::string_view time, Reading& reading)
{
    const SField seconds = TimeOfDay(time);
    if (!seconds.Ok())
        return seconds.verdict;
    reading = SLogTime {seconds.value, std::nullopt};
    return LineVerdict::kUsed;
}

// Two-digit years are taken as 1980 to 2079.
int FullYear(std::string_view digits, int year)
{
    // The length of the text decides, not the value: 24 is 2024, but 0024 stays 24.
    return digits.size() > 2 ? year : year + (year >= 80 ? 1900 : 2000);
}

LineVerdict AddDate(int day, int month, int year, Reading& reading)
{
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return LineVerdict::kOutOfRange;
    // The reading must already hold an SLogTime from ReadTime; std::get throws for anything else.
    std::get<SLogTime>(reading).day
        = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return LineVerdict::kUsed;
}

LineVerdict DecodeRmc(const SSentence& s, Reading& reading)
{
    if (s.fieldCount < 9)
        return LineVerdict::kTruncated;
    // Built in a local reading, so that a bad date after a good time leaves the caller's
    // untouched.
    Reading time;
    const LineVerdict verdict = ReadTime(s.Field(1), time);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    // ddmmyy
    const std::string_view date = s.Field(9);
    // An empty date is no error and gives the time of day alone.
    if (!date.empty()) {
        int day = 0, month = 0, year = 0;
        if (date.size() != 6 || !ParseDigits(date.substr(0, 2), day)
            || !ParseDigits(date.substr(2, 2), month) || !ParseDigits(date.substr(4, 2), year))
            return LineVerdict::kBadField;
        const LineVerdict dated = AddDate(day, month, FullYear(date.substr(4), year), time);
        if (dated != LineVerdict::kUsed)
            return dated;
    }
    reading = time;
    return LineVerdict::kUsed;
}

LineVerdict DecodeZda(const SSentence& s, Reading& reading)
{
    if (s.fieldCount < 4)
        return LineVerdict::kTruncated;
    Reading time;
    const LineVerdict verdict = ReadTime(s.Field(1), time);
    if (verdict != LineVerdict::kUsed)
        return verdict;
    // The date is used when all of day, month and year are given.
    const std::string_view day = s.Field(2), month = s.Field(3), year = s.Field(4);
    if (!day.empty() || !month.empty() || !year.empty()) {
        int d = 0, m = 0, y = 0;
        // An empty part fails ParseDigits as well, so the reason is sorted out afterwards: a date
        // with a part missing is empty, one with other characters is malformed.
        if (!ParseDigits(day, d) || !ParseDigits(month, m) || !ParseDigits(year, y))
            return day.empty() || month.empty() || year.empty() ? LineVerdict::kEmptyField
                                                                : LineVerdict::kBadField;
        const LineVerdict dated = AddDate(d, m, FullYear(year, y), time);
        if (dated != LineVerdict::kUsed)
            return dated;
    }
    reading = time;
    return LineVerdict::kUsed;
}

} // namespace

double WrapDegrees(double degrees)
{
    // fmod keeps the sign, so -7 stays -7 and needs 360 added to become 353.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which has to become 0.
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

std::optional<double> ParseDecimalField(std::string_view field)
{
    std::size_t start = 0;
    if (!field.empty() && (field[0] == '+' || field[0] == '-'))
        start = 1;
    // The scan comes first because from_chars would also take words such as inf and nan. It lets
    // through 5. and .5 and refuses 1e3, a second point and a lone sign.
    bool point = false, digit = false;
    for (std::size_t i = start; i < field.size(); ++i) {
        if (field[i] >= '0' && field[i] <= '9')
            digit = true;
        else if (field[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // This also refuses an empty field, so field[0] exists below.
    if (!digit)
        return std::nullopt;
    double value = 0;
    // from_chars takes no '+'; a '-' it reads itself.
    const char* begin = field.data() + (field[0] == '+' ? 1 : 0);
    const char* end = field.data() + field.size();
    if (std::from_chars(begin, end, value, std::chars_format::fixed).ptr != end)
        return std::nullopt;
    return value;
}

// Types are compared exactly, and the order of the tests does not matter.
LineVerdict DecodeSentence(const SSentence& s, Reading& reading)
{
    const std::string_view type = s.type;
    if (type == "MWV")
        return DecodeMwv(s, reading);
    if (type == "VWR")
        return DecodeVwr(s, reading);
    if (type == "VHW")
        return DecodeVhw(s, reading);
    if (type == "HDT")
        return DecodeSingleHeading(s, reading, true);
    if (type == "HDM")
        return DecodeSingleHeading(s, reading, false);
    if (type == "HDG")
        return DecodeHdg(s, reading);
    if (type == "RMC")
        return DecodeRmc(s, reading);
    if (type == "ZDA")
        return DecodeZda(s, reading);
    return LineVerdict::kUnknownSentence;
}
