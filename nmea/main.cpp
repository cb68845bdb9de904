// quorvane-nmea: the true wind from NMEA 0183 instrument data, recorded or live.
#include "Calibrator.h"
#include "CsvWriter.h"
#include "DifferenceSummary.h"
#include "Input.h"
#include "LogReader.h"
#include "NmeaWriter.h"
#include "Options.h"
#include "StreamProcessor.h"
#include "TcpClientSource.h"
#include "TcpServerDestination.h"
#include "UdpDestination.h"
#include "UdpSource.h"
#include "WindHistory.h"
#include "WindPlot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#ifndef QUORVANE_VERSION
#define QUORVANE_VERSION "?"
#endif

namespace {

// Also returned when a single input file could not be read, even if the files after it were read
// well.
constexpr int kExitFailure = 2;

void Say(const std::string& message)
{
    std::fprintf(stderr, "quorvane-nmea: %s\n", message.c_str());
}

// Gives back the exit status, so that a caller can tell the reason and return in one statement.
// ReadFiles() keeps the status instead and goes on.
int Fail(const std::string& message)
{
    Say(message);
    return kExitFailure;
}

// Writes text to a stream and makes sure it got there.
bool WriteAll(std::FILE* stream, const std::string& text)
{
    // fputs may only fill the buffer, so the flush is what brings out a full disk or a closed pipe
    // here, while errno still tells the caller why.
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
}

// One run: the sources, the reading and the destinations.
class CRun
{
public:
    // Only a reference to the options is kept, so they must outlive the run; main() declares them
    // first.
    explicit CRun(const SOptions& options)
        : m_options(options)
        , m_calibrator(options.rules.corrections)
    {
        InterruptOnStopSignals(m_loop);
    }

    // Opens every destination and network source, then the outputs; false, with the reason
    // told, when one cannot be opened.
    bool Open()
    {
        // With no destination named, what the writer makes goes to standard output.
        if (m_options.destinations.empty())
            m_destinations.Add(std::make_unique<CStreamDestination>(STDOUT_FILENO));
        for (const SEndpoint& destination : m_options.destinations) {
            if (!OpenDestination(destination))
                return false;
        }
        // These point at members of the run and are handed to the processor below, which therefore
        // must not outlive them.
        std::vector<CWindOutput*> outputs;
        // The picture marks the manoeuvres in CSV mode too.
        if (m_options.calibrate || m_options.plot)
            outputs.push_back(&m_calibrator);
        if (m_options.plot)
            outputs.push_back(&m_history);
        // The report of --calibrate takes the place of the lines.
        if (!m_options.calibrate) {
            // Both writers send to the one destination set, so every destination gets the same
            // format.
            if (m_options.format == SOptions::Format::kCsv)
                m_writer = std::make_unique<CCsvWriter>(m_destinations);
            else
                m_writer = std::make_unique<CNmeaWriter>(
                    m_destinations, m_options.talker, m_options.passThrough);
            outputs.push_back(m_writer.get());
        }
        if (m_options.summary)
            outputs.push_back(&m_summary);
        // Made before any source is opened, because the callback that OpenSource() gives each
        // source passes its lines to this processor.
        m_processor = std::make_unique<CStreamProcessor>(m_options.rules, outputs);
        for (const SEndpoint& source : m_options.sources) {
            // Files and standard input are left to ReadFiles(), which opens each in its turn; a
            // missing file therefore does not stop the run here.
            if (source.IsNetwork() && !OpenSource(source))
                return false;
        }
        return true;
    }

    // m_sources holds network sources only, so it is empty when the input is files or standard
    // input.
    int Read() { return m_sources.empty() ? ReadFiles() : ReadNetwork(); }

    // The reports asked for: that of --calibrate on standard output, the others on standard
    // error; false when they cannot be written.
    bool Report()
    {
        if (m_options.calibrate) {
            // Kept in a member because Plot() uses it too: with --calibrate, Report() has to run
            // before Plot(), or the picture would lack the corrections found.
            m_calibration = m_calibrator.Calibrate();
            if (!WriteAll(stdout, m_calibrator.Report(m_calibration))) {
                Say(std::string("cannot write the output: ") + std::strerror(errno));
                return false;
            }
        }
        // Gathered first and written in one go; when neither the summary nor the statistics were
        // asked for it stays empty and nothing is written.
        std::string report;
        if (m_options.summary)
            report += m_summary.Report();
        if (m_options.stats) {
            report += m_processor->Counts().Report();
            for (const std::unique_ptr<CLiveSource>& source : m_sources)
                report += source->Stats();
            report += m_destinations.Stats();
        }
        return report.empty() || WriteAll(stderr, report);
    }

    // The true wind over time with the corrections given, and those found.
    std::string Plot() const
    {
        SInstrumentCorrections corrections = m_options.rules.corrections;
        // The calibrator was built with the corrections given, so what it found is put after them
        // and does not replace them.
        if (m_options.calibrate)
            corrections = corrections.Then(m_calibration.estimate.corrections);
        return WindPlotSvg(m_history, m_calibrator.Manoeuvres(), corrections);
    }

private:
    bool OpenDestination(const SEndpoint& destination)
    {
        std::string error;
        switch (destination.kind) {
        case SEndpoint::Kind::kStandard:
            m_destinations.Add(std::make_unique<CStreamDestination>(STDOUT_FILENO));
            return true;
        case SEndpoint::Kind::kUdp: {
            SSocketAddress to;
            CFd socket = OpenUdpSender(destination.host, destination.port, to, error);
            // Leaving the switch by break is the failure path: the error is told below and Open()
            // gives up.
            if (!socket)
                break;
            m_destinations.Add(std::make_unique<CUdpDestination>(
                "udp://" + to.Text(), std::move(socket), to, Say));
            return true;
        }
        case SEndpoint::Kind::kTcp: {
            std::string bound;
            CFd listener = OpenTcpListener(destination.host, destination.port, bound, error);
            if (!listener)
                break;
            auto server = std::make_unique<CTcpServerDestination>(
                "tcp://" + bound, std::move(listener), Say);
            // Registered while the pointer is still held here, since the move on the next line
            // leaves it null. The server itself stays at the same place on the heap, so the loop's
            // reference remains good.
            m_loop.Add(*server);
            m_destinations.Add(std::move(server));
            Say("serving on tcp://" + bound);
            return true;
        }
        case SEndpoint::Kind::kFile:
            break;
        }
        Say(error);
        return false;
    }

    bool OpenSource(const SEndpoint& source)
    {
        // Captures this, so the run must stay where it is as long as its sources live.
        const auto lines = [this](const SLinePiece& piece, double arrivalSeconds) {
            m_processor->ProcessPiece(piece, arrivalSeconds);
        };
        const auto said
            = [](const std::string& source, const std::string& text) { Say(source + ": " + text); };
        // A TCP source is only set up here and cannot make Open() fail; a UDP source needs its
        // socket bound first, and that can.
        if (source.kind == SEndpoint::Kind::kTcp) {
            m_sources.push_back(std::make_unique<CTcpClientSource>(
                source.host, source.port, lines, said, m_options.idleSeconds));
        } else {
            std::string bound, error;
            CFd socket = OpenUdpListener(source.host, source.port, bound, error);
            if (!socket) {
                Say(error);
                return false;
            }
            Say("listening on " + bound);
            m_sources.push_back(
                std::make_unique<CUdpSource>("udp://" + bound, std::move(socket), lines, said));
        }
        // The loop is given the object the pointer owns, which does not move when the vector
        // grows.
        m_loop.Add(*m_sources.back());
        return true;
    }

    bool Flush()
    {
        std::string error;
        if (m_destinations.Flush(error))
            return true;
        Say(error);
        return false;
    }

    // The files in turn, each a log of its own. A file that cannot be read is told, and the
    // others are still read.
    int ReadFiles()
    {
        // A copy, because a default endpoint is added when no source was named, so that the loop
        // below runs once.
        std::vector<SEndpoint> files = m_options.sources;
        if (files.empty())
            files.push_back(SEndpoint {});
        int status = 0;
        // The callback lets the reader flush the destinations while a file is still being read; a
        // failed write comes back as kWriteFailed.
        CLogReader reader(m_loop, *m_processor, [this] { return Flush(); });
        for (const SEndpoint& file : files) {
            const std::string name = file.kind == SEndpoint::Kind::kStandard ? "-" : file.path;
            std::string error;
            const int fd = OpenInput(name, error);
            if (fd < 0) {
                // The status is never set back to 0, so one unreadable file marks the whole run
                // even when later files succeed.
                status = Fail(error);
                continue;
            }
            const CLogReader::Result result
                = reader.Read(fd, {m_options.replaySpeed, IsLiveDevice(fd)}, error);
            // Closed before the result is looked at, so that no way out of the loop leaves the
            // file open. Standard input was not opened here and is left alone.
            if (fd != STDIN_FILENO)
                close(fd);
            if (result == CLogReader::Result::kReadFailed)
                status
                    = Fail("cannot read " + (name == "-" ? "standard input" : name) + ": " + error);
            // Comes before the flush, so that anything the outputs write at the end of a log still
            // goes out. This holds for a file cut short by an interruption or a read error too.
            m_processor->EndOfLog();
            if (result == CLogReader::Result::kWriteFailed || !Flush())
                return kExitFailure;
            // The files left are skipped, but the status is returned as usual, and main() still
            // writes the reports and the picture.
            if (result == CLogReader::Result::kInterrupted)
                break;
        }
        return status;
    }

    // The network sources together, line by line as the lines come, until interrupted.
    int ReadNetwork()
    {
        while (!m_loop.Interrupted()) {
            m_loop.RunOnce(std::nullopt);
            // Flushed after each round of the loop, so that live lines do not wait for more input.
            if (!Flush())
                return kExitFailure;
        }
        // All network sources together make one log, which ends only here, after the interruption.
        m_processor->EndOfLog();
        return Flush() ? 0 : kExitFailure;
    }

    const SOptions& m_options;
    CPollLoop m_loop;
    CDestinationSet m_destinations;
    // Stays null with --calibrate, when no lines are written.
    std::unique_ptr<CWindOutput> m_writer;
    CDifferenceSummary m_summary;
    CCalibrator m_calibrator;
    SCalibration m_calibration;
    CWindHistory m_history;
    std::unique_ptr<CStreamProcessor> m_processor;
    // Members are destroyed in reverse order: the sources go first, then the processor they feed,
    // then the outputs it points at.
    std::vector<std::unique_ptr<CLiveSource>> m_sources;
};

} // namespace

int main(int argc, char** argv)
{
    SOptions options;
    if (const std::optional<std::string> error
        = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "quorvane-nmea: %s\nTry 'quorvane-nmea --help'.\n", error->c_str());
        return kExitFailure;
    }
    // Help wins when both are asked for, and neither reads any input.
    if (options.help || options.version) {
        const std::string text
            = options.help ? UsageText() : std::string("quorvane-nmea ") + QUORVANE_VERSION + "\n";
        if (!WriteAll(stdout, text))
            return Fail(std::string("cannot write the output: ") + std::strerror(errno));
        return 0;
    }

    // Made before the logs are read, so that a path that cannot be written fails at once.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> plot(nullptr, std::fclose);
    if (options.plot) {
        // Opening with "w" empties an existing file at once, before any input is read.
        plot.reset(std::fopen(options.plot->c_str(), "w"));
        if (!plot)
            return Fail("cannot create " + *options.plot + ": " + std::strerror(errno));
    }

    CRun run(options);
    if (!run.Open())
        return kExitFailure;
    // Held until the end: a file that could not be read still leaves the others to be reported and
    // drawn.
    const int status = run.Read();
    if (!run.Report())
        return kExitFailure;
    // release() hands the file to this fclose, whose result counts as a write error, and keeps the
    // pointer from closing it a second time. If WriteAll fails, the pointer still owns the file
    // and closes it.
    if (plot && (!WriteAll(plot.get(), run.Plot()) || std::fclose(plot.release()) != 0))
        return Fail("cannot write " + *options.plot + ": " + std::strerror(errno));
    return status;
}
