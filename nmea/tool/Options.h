#pragma once

#include "Endpoint.h"
#include "NmeaWriter.h"
#include "StreamProcessor.h"
#include "TcpClientSource.h"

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
    bool stats = false;
    // A report of the corrections the instruments need instead of the lines of --format.
    bool calibrate = false;
    // An SVG picture of the true wind over time to write, when given.
    std::optional<std::string> plot;
    SReadingRules rules;
    std::string talker = "II";
    PassThrough passThrough = PassThrough::kAll;
    std::optional<double> replaySpeed;
    double idleSeconds = CTcpClientSource::kDefaultIdleSeconds;
    // Files, standard input or network sources; standard input when there is none.
    std::vector<SEndpoint> sources;
    // Standard output when there is none.
    std::vector<SEndpoint> destinations;
    bool help = false;
    bool version = false;

    // Network or serial sources, read as their lines come until interrupted.
    bool ReadsNetwork() const;
    // The lines, or the report of --calibrate, go to standard output.
    bool WritesStandardOutput() const;
};

// Reads the arguments after the program name; returns what is wrong with them, or nothing.
std::optional<std::string> ParseOptions(
    const std::vector<std::string>& arguments, SOptions& options);

// The text of --help.
std::string UsageText();
