// Writes a synthetic log to standard output:
//   nmea_synthetic_log [--seed N] [--hours H] [--awa-offset DEG] [--stw-factor F]
//                      [--heading hdg|hdt|vhw|none] [--clock rmc|zda] [--noise SCALE]
//                      [--wind-shift DEG] [--sudden-shift-every N] [--wider-board-every N]
#include "SyntheticLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Turns pairs of option and value into a sailing plan, has MakeSyntheticLog sail it, and writes
// the text of the log to standard output in one piece. An option that is not given keeps the
// default of SSailingPlan, and one given twice takes its last value. The exit status is 0 when
// fwrite took the whole log, and 2 for an unknown pair or a short write.
int main(int argc, char** argv)
{
    NmeaTest::SSailingPlan plan;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--seed") {
            plan.seed = static_cast<unsigned>(std::stoul(value));
        } else if (option == "--hours") {
            plan.hours = std::stod(value);
        } else if (option == "--awa-offset") {
            plan.awaOffset = std::stod(value);
        } else if (option == "--stw-factor") {
            plan.stwFactor = std::stod(value);
        } else if (option == "--noise") {
            plan.noise = std::stod(value);
        } else if (option == "--wind-shift") {
            plan.windShift = std::stod(value);
        } else if (option == "--sudden-shift-every") {
            plan.suddenShiftEvery = std::stoi(value);
        } else if (option == "--wider-board-every") {
            plan.widerBoardEvery = std::stoi(value);
        } else if (option == "--heading" && value == "hdg") {
            // The option and its value are matched together, so an unknown value such as --heading
            // east fits no branch and ends in the error below, before anything goes to standard
            // output.
            plan.heading = NmeaTest::SSailingPlan::Heading::kHdg;
        } else if (option == "--heading" && value == "hdt") {
            plan.heading = NmeaTest::SSailingPlan::Heading::kHdt;
        } else if (option == "--heading" && value == "vhw") {
            plan.heading = NmeaTest::SSailingPlan::Heading::kVhw;
        } else if (option == "--heading" && value == "none") {
            plan.heading = NmeaTest::SSailingPlan::Heading::kNone;
        } else if (option == "--clock" && value == "rmc") {
            plan.clock = NmeaTest::SSailingPlan::Clock::kRmc;
        } else if (option == "--clock" && value == "zda") {
            plan.clock = NmeaTest::SSailingPlan::Clock::kZda;
        } else {
            std::fprintf(stderr, "nmea_synthetic_log: bad argument %s %s\n", argv[i], argv[i + 1]);
            return 2;
        }
    }
    const std::string log = NmeaTest::MakeSyntheticLog(plan).text;
    // The item size is 1, so fwrite returns a count of bytes that compares directly with the log's
    // size.
    return std::fwrite(log.data(), 1, log.size(), stdout) == log.size() ? 0 : 2;
}
