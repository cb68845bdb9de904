// quorvane-nmea: the true wind from NMEA 0183 instrument data, recorded or live.
#include "Calibrator.h"
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "Input.h"
#include "LineSplitter.h"
#include "NmeaWriter.h"
#include "Options.h"
#include "StreamProcessor.h"
#include "WindHistory.h"
#include "WindPlot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#ifndef QUORVANE_VERSION
#define QUORVANE_VERSION "?"
#endif

namespace {

constexpr int kExitFailure = 2;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "quorvane-nmea: %s\n", message.c_str());
    return kExitFailure;
}

// Hands each line to the processor with the time its bytes arrived.
struct SArrivedLines
{
    CStreamProcessor& processor;
    double arrivalSeconds;

    void operator()(std::string_view text, std::string_view ending, bool cut) const
    {
        processor.ProcessLine(text, ending, cut, arrivalSeconds);
    }
};

// Everything one run reads into and writes from.
class CRun
{
public:
    explicit CRun(const SOptions& options)
        : m_options(options)
        , m_calibrator(options.corrections)
    {
        std::vector<CWindOutput*> outputs;
        // The picture marks the manoeuvres in CSV mode too.
        if (options.calibrate || options.plot)
            outputs.push_back(&m_calibrator);
        if (options.plot)
            outputs.push_back(&m_history);
        // The report of --calibrate takes the place of the rows.
        if (!options.calibrate) {
            if (options.format == SOptions::Format::kCsv)
                m_writer = std::make_unique<CCsvWriter>(m_out);
            else
                m_writer = std::make_unique<CNmeaWriter>(m_out, options.talker);
            outputs.push_back(m_writer.get());
        }
        if (options.summary)
            outputs.push_back(&m_summary);
        m_processor = std::make_unique<CStreamProcessor>(
            options.maxAgeSeconds, outputs, options.corrections);
    }

    // Bytes that came now; false when the output cannot be written.
    bool Feed(std::string_view bytes)
    {
        m_splitter.Feed(bytes, LinesArrivingNow());
        return Flush();
    }

    bool EndOfLine()
    {
        FinishLine();
        return Flush();
    }

    // The last line without an ending still belongs to this log, before it is forgotten.
    bool EndOfLog()
    {
        FinishLine();
        m_processor->EndOfLog();
        return Flush();
    }

    bool Flush()
    {
        const bool written = WriteAll(STDOUT_FILENO, m_out);
        m_out.clear();
        return written;
    }

    // The reports at the end; false when the one on standard output cannot be written.
    bool Report()
    {
        if (m_options.calibrate) {
            m_calibration = m_calibrator.Calibrate();
            m_out += m_calibrator.Report(m_calibration);
        }
        const bool written = Flush();
        if (m_options.summary)
            std::fputs(m_summary.Report().c_str(), stderr);
        if (m_options.stats)
            std::fputs(m_processor->Counts().Report().c_str(), stderr);
        return written;
    }

    // After the reports: the true wind with the corrections given, and those found.
    bool WritePlot(int fd) const
    {
        SInstrumentCorrections corrections = m_options.corrections;
        if (m_options.calibrate)
            corrections = corrections.Then(m_calibration.estimate.corrections);
        return WriteAll(fd, WindPlotSvg(m_history, m_calibrator.Manoeuvres(), corrections));
    }

private:
    void FinishLine() { m_splitter.Finish(LinesArrivingNow()); }

    SArrivedLines LinesArrivingNow() { return {*m_processor, SteadySeconds()}; }

    const SOptions& m_options;
    std::string m_out;
    std::unique_ptr<CWindOutput> m_writer;
    CDifferenceSummary m_summary;
    CCalibrator m_calibrator;
    SCalibration m_calibration;
    CWindHistory m_history;
    std::unique_ptr<CStreamProcessor> m_processor;
    CLineSplitter m_splitter;
};

// Reads one file or standard input to its end, or until a stop is asked for.
int ReadStream(CRun& run, const std::string& name)
{
    std::string error;
    const int fd = OpenInput(name, error);
    if (fd < 0)
        return Fail(error);
    std::string buffer(1 << 16, '\0');
    int status = 0;
    while (!StopRequested()) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            status = Fail("cannot read " + (name == "-" ? std::string("standard input") : name)
                + ": " + std::strerror(errno));
            break;
        }
        if (!run.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            status = Fail(std::string("cannot write the output: ") + std::strerror(errno));
            break;
        }
    }
    if (fd != STDIN_FILENO)
        close(fd);
    // A last line without an ending belongs to its own file.
    if (!run.EndOfLog() && status == 0)
        status = Fail(std::string("cannot write the output: ") + std::strerror(errno));
    return status;
}

// Receives datagrams until a stop is asked for; each datagram ends its last line.
int ListenUdp(CRun& run, const std::string& address)
{
    std::string bound, error;
    const int fd = BindUdp(address, bound, error);
    if (fd < 0)
        return Fail(error);
    std::fprintf(stderr, "quorvane-nmea: listening on %s\n", bound.c_str());
    std::string datagram(1 << 16, '\0');
    int status = 0;
    while (!StopRequested()) {
        const ssize_t got = recv(fd, datagram.data(), datagram.size(), 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            status = Fail(std::string("cannot receive: ") + std::strerror(errno));
            break;
        }
        if (!run.Feed(std::string_view(datagram.data(), static_cast<std::size_t>(got)))
            || !run.EndOfLine()) {
            status = Fail(std::string("cannot write the output: ") + std::strerror(errno));
            break;
        }
    }
    close(fd);
    run.EndOfLog();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    SOptions options;
    if (const std::optional<std::string> error
        = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "quorvane-nmea: %s\nTry 'quorvane-nmea --help'.\n", error->c_str());
        return kExitFailure;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quorvane-nmea %s\n", QUORVANE_VERSION);
        return 0;
    }

    // Made before the logs are read, so that a path that cannot be written fails at once.
    int plotFd = -1;
    if (options.plot) {
        std::string error;
        plotFd = CreateOutput(*options.plot, error);
        if (plotFd < 0)
            return Fail(error);
    }

    CatchStopSignals();
    CRun run(options);
    int status = 0;
    if (options.udp) {
        status = ListenUdp(run, *options.udp);
    } else {
        if (options.files.empty())
            options.files.push_back("-");
        for (const std::string& name : options.files) {
            status = ReadStream(run, name);
            if (status != 0 || StopRequested())
                break;
        }
    }
    if (!run.Report() && status == 0)
        status = Fail(std::string("cannot write the output: ") + std::strerror(errno));
    if (plotFd >= 0) {
        if ((!run.WritePlot(plotFd) || close(plotFd) != 0) && status == 0)
            status = Fail("cannot write " + *options.plot + ": " + std::strerror(errno));
    }
    return status;
}
