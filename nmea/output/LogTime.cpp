/*
 * Formats a time in seconds as hours, minutes and seconds, with hundredths when there are any, and
 * for a dated log as an ISO 8601 time in UTC. The time is split in whole centiseconds, and
 * CivilFromDays() turns the count of days into a date.
 */
#include "LogTime.h"

#include <cmath>
#include <cstdio>

namespace {

// The date of a count of days since 1970-01-01, proleptic Gregorian.
void CivilFromDays(long days, long& year, unsigned& month, unsigned& day)
{
    // Counted from 1 March of year 0, so that a leap day comes last in its year. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, shifted month 10, hence 1 January 1970.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = static_cast<long>(yearOfEra) + era * 400 + (month <= 2);
}

} // namespace

std::string FormatLogTime(double logSeconds, bool dated)
{
    constexpr long long kCentisecondsPerDay = 8640000;
    // Rounded before it is split, so that 59.999 carries into 00:01:00 rather than showing 60
    // seconds.
    const long long centiseconds = std::llround(logSeconds * 100);
    long long days = centiseconds / kCentisecondsPerDay;
    long long ofDay = centiseconds % kCentisecondsPerDay;
    // -0.5 s gives -50, which becomes 8639950 of day -1: 23:59:59.50 on 1969-12-31.
    if (ofDay < 0) {
        ofDay += kCentisecondsPerDay;
        --days;
    }
    const long long hours = ofDay / 360000, minutes = ofDay / 6000 % 60, seconds = ofDay / 100 % 60;
    const long long hundredths = ofDay % 100;
    char text[64];
    int length = 0;
    if (dated) {
        long year = 0;
        unsigned month = 0, day = 0;
        CivilFromDays(static_cast<long>(days), year, month, day);
        length = std::snprintf(text, sizeof text, "%04ld-%02u-%02uT", year, month, day);
    }
    length += std::snprintf(
        text + length, sizeof text - length, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    if (hundredths != 0)
        length += std::snprintf(text + length, sizeof text - length, ".%02lld", hundredths);
    if (dated)
        std::snprintf(text + length, sizeof text - length, "Z");
    return text;
}
