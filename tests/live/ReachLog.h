#pragma once

#include "BoatFile.h"
#include "LogReading.h"
#include "StreamProcessor.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The reach of tests/live/data, with its boat file, and what the reader makes of a log.
namespace ReachLog {

inline std::string Path(const std::string& name)
{
    return std::string(QUORVANE_LIVE_DATA) + "/" + name;
}

inline std::string Text(const std::string& name = "reach.log")
{
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rules of reach.toml, read by the reader.
inline SReadingRules BoatRules()
{
    SReadingRules rules;
    if (const std::optional<std::string> error = ReadBoatFile(Path("reach.toml"), rules))
        throw std::runtime_error(*error);
    return rules;
}

// Every true wind the reader computes from the log, with all it tells of it.
inline std::vector<SComputedWind> ReaderWinds(const std::string& log, const SReadingRules& rules)
{
    struct CWinds : CWindOutput
    {
        void OnTrueWind(const SComputedWind& computed) override { winds.push_back(computed); }
        std::vector<SComputedWind> winds;
    } output;
    CStreamProcessor processor(rules, {&output});
    NmeaTest::ReadLog(processor, log);
    return output.winds;
}

} // namespace ReachLog
