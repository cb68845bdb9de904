#pragma once

#include "Readings.h"
#include "Sentence.h"

#include <optional>
#include <string_view>

// Reads the fields of a checked sentence of any talker. kUsed fills reading; a sentence of
// another type gives kUnknownSentence.
LineVerdict DecodeSentence(const SSentence& sentence, Reading& reading);

// The instruments' own true wind: MWV with T, VWT or MWD, after a TAG block or not. Told from
// the address and the MWV reference alone, whatever else is wrong with the line.
bool IsInstrumentTrueWindLine(std::string_view line);

// A decimal field: optional sign, digits and at most one point; nothing else, and nothing too
// large for a double.
std::optional<double> ParseDecimalField(std::string_view field);

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
long DaysFromCivil(long year, unsigned month, unsigned day);
