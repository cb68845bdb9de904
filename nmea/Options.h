#pragma once

#include "Corrections.h"

#include <optional>
#include <string>
#include <vector>

// The command line of quorvane-nmea.
struct SOptions
{
    enum class Format { kNmea, kCsv };

    Format format = Format::kNmea;
    bool formatGiven = false;
    bool summary = false;
    // A report of the corrections the instruments need instead of the output of --format.
    bool calibrate = false;
    bool stats = false;
    double maxAgeSeconds = 5;
    std::string talker = "II";
    SInstrumentCorrections corrections;
    // An SVG picture of the true wind over time to write, when given.
    std::optional<std::string> plot;
    // [ADDRESS:]PORT to listen on, when given.
    std::optional<std::string> udp;
    // Files to read in turn; "-" is standard input, as is none at all.
    std::vector<std::string> files;
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name; returns what is wrong with them, or nothing.
std::optional<std::string> ParseOptions(
    const std::vector<std::string>& arguments, SOptions& options);

// The text of --help.
std::string UsageText();

// An address to listen on, as [ADDRESS:]PORT; the address is 127.0.0.1 unless given, and an
// IPv6 one is written in brackets. Returns false when the text is not of that form.
bool SplitListenAddress(const std::string& text, std::string& host, std::string& port);
