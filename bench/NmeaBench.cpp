// Times the whole quorvane-nmea path (split, check, decode, compute, format) on a log repeated
// in memory, as read from a file, beside merely splitting the same bytes into lines; and
// --calibrate, the same path to the manoeuvres, the fit and the report.
//   quorvane_nmea_bench [LOG] [MEGABYTES]
#include "Calibrator.h"
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "LineCounts.h"
#include "LineSink.h"
#include "LineSplitter.h"
#include "NmeaWriter.h"
#include "StreamProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <random>
#include <string>

#ifndef QUORVANE_BENCH_LOG
#define QUORVANE_BENCH_LOG ""
#endif

namespace {

// 65536 bytes a chunk, for the bare split and the whole path alike, so that their times can be
// compared.
constexpr std::size_t kChunk = 1 << 16;

struct SResult
{
    double seconds = 0;
    std::size_t lines = 0;
};

// Feeds the data in chunks as the program reads them; the best of five runs, as a shared
// machine slows some of them.
SResult Best(const std::string& data, const std::function<std::size_t(std::string_view)>& run)
{
    // The first attempt is taken whatever its time, so the zero that best starts with never wins;
    // the line count comes from the same attempt as the time.
    SResult best;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t lines = run(data);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (attempt == 0 || seconds < best.seconds)
            best = {seconds, lines};
    }
    return best;
}

// Drives one pass over the data and returns the number of lines the processor counted. chunkDone
// runs after each chunk, which lets a caller empty its output there instead of letting it grow
// with the whole log.
template <typename OnChunkDone>
std::size_t Process(std::string_view data, CStreamProcessor& processor, OnChunkDone&& chunkDone)
{
    CLineSplitter splitter;
    const auto toProcessor
        = [&processor](const SLinePiece& piece) { processor.ProcessPiece(piece, 0); };
    for (std::size_t offset = 0; offset < data.size(); offset += kChunk) {
        splitter.Feed(data.substr(offset, kChunk), toProcessor);
        chunkDone();
    }
    // The splitter hands over what it still holds before the processor hears that the log has
    // ended; the other way round, a last line could reach it after the end.
    splitter.Finish(toProcessor);
    processor.EndOfLog();
    return processor.Counts().Lines();
}

// The heap that --summary holds after a number of pairs: its differences spread as a real log's
// are, mostly small with a long tail.
void PrintSummaryMemory(std::size_t pairs)
{
    // Seeded with the number of pairs, so a given size draws the same values on each run.
    std::mt19937_64 random(pairs);
    // The mean of an exponential distribution is one over its rate: about 3.3 degrees for the
    // angle and 0.25 knots for the speed. The caps below cut the long tail at 180 degrees and 60
    // knots.
    std::exponential_distribution<double> angle(0.3), knots(4);
    // Read before the summary is made and again while it is still alive, so the difference is what
    // it holds at the end.
    const std::size_t before = mallinfo2().uordblks;
    CDifferenceSummary summary;
    SComparedWind row;
    // Gives the row its instrument wind once; the loop then only overwrites the angle and the
    // speed in it.
    row.instruments = SInstrumentTrueWind {};
    for (std::size_t i = 0; i < pairs; ++i) {
        row.instruments->angle = std::min(angle(random), 180.0);
        row.instruments->knots = std::min(knots(random), 60.0);
        summary.OnComparedWind(row);
    }
    std::printf("--summary of %9zu pairs: %8.1f KiB of heap\n", pairs,
        (mallinfo2().uordblks - before) / 1024.0);
}

void Print(const char* name, const SResult& result, std::size_t bytes, double baseline)
{
    std::printf("%-28s %8.3f s %12.0f lines/s %9.1f MB/s", name, result.seconds,
        result.lines / result.seconds, bytes / result.seconds / 1e6);
    // The split itself is printed with a baseline of 0, which leaves the ratio out.
    if (baseline > 0)
        std::printf("   %.2f x the split", result.seconds / baseline);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : QUORVANE_BENCH_LOG;
    const double megabytes = argc > 2 ? std::atof(argv[2]) : 100;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first argument keep this from being read as the declaration
    // of a function. A file that cannot be opened yields no characters, so the check for an empty
    // log covers that case too.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (log.empty()) {
        std::fprintf(stderr, "cannot read a log from '%s'\n", path.c_str());
        return 2;
    }
    std::string data;
    // Adds whole copies until the size is reached, so the data may run over by up to one copy: a
    // log of 30 MB asked for 100 becomes 120 MB. Speeds are reckoned on the real size.
    while (data.size() < megabytes * 1e6) {
        data += log;
        // Without a line end here, the last sentence of one copy and the first of the next would
        // run together into one line.
        if (data.back() != '\n')
            data += "\r\n";
    }
    std::printf("%s repeated to %.1f MB\n", path.c_str(), data.size() / 1e6);

    const SResult split = Best(data, [](std::string_view bytes) {
        CLineSplitter splitter;
        std::size_t lines = 0;
        // A line can come in several pieces; adding the flag of the last one counts it once.
        const auto count = [&lines](const SLinePiece& piece) { lines += piece.last; };
        for (std::size_t offset = 0; offset < bytes.size(); offset += kChunk)
            splitter.Feed(bytes.substr(offset, kChunk), count);
        splitter.Finish(count);
        return lines;
    });
    Print("read and split into lines", split, data.size(), 0);

    std::size_t written = 0;
    const SResult nmea = Best(data, [&written](std::string_view bytes) {
        std::string out;
        CTextSink text(out);
        CNmeaWriter writer(text, "II");
        writer.SetMayComeBack(false);
        CStreamProcessor processor({}, {&writer});
        // Best calls this five times; without the reset the total would be that of all the
        // attempts together.
        written = 0;
        return Process(bytes, processor, [&] {
            written += out.size();
            out.clear();
        });
    });
    Print("whole path, --format nmea", nmea, data.size(), split.seconds);

    const SResult csv = Best(data, [](std::string_view bytes) {
        std::string out;
        CTextSink text(out);
        CCsvWriter writer(text);
        // The summary listens beside the writer, so this time covers both.
        CDifferenceSummary summary;
        CStreamProcessor processor({}, {&writer, &summary});
        return Process(bytes, processor, [&out] { out.clear(); });
    });
    Print("whole path, --format csv", csv, data.size(), split.seconds);

    std::size_t manoeuvres = 0;
    std::string report;
    // The fit and the report are made inside the timed run, after Process has signalled the end of
    // the log, so the time covers them as well as the reading.
    const SResult calibrate = Best(data, [&](std::string_view bytes) {
        CCalibrator calibrator({});
        CStreamProcessor processor({}, {&calibrator});
        // The output here is a single report at the end, so there is nothing to empty between
        // chunks.
        const std::size_t lines = Process(bytes, processor, [] { });
        report = calibrator.Report(calibrator.Calibrate());
        manoeuvres = calibrator.Manoeuvres().size();
        return lines;
    });
    Print("whole path, --calibrate", calibrate, data.size(), split.seconds);
    std::printf("--calibrate: %.2f x --format nmea, %zu manoeuvres, a report of %zu bytes\n",
        calibrate.seconds / nmea.seconds, manoeuvres, report.size());
    std::printf("nmea output: %.1f MB\n", written / 1e6);
    // From a thousand to thirty million pairs, to show how the heap held grows with the number;
    // each size starts with a summary of its own.
    for (const std::size_t pairs :
        {std::size_t {1000}, std::size_t {1000000}, std::size_t {30000000}})
        PrintSummaryMemory(pairs);
    return 0;
}
