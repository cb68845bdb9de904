// quorvane-nmea: the true wind from NMEA 0183 instrument data, recorded or live.
#include "AtomicFile.h"
#include "Calibrator.h"
#include "CsvWriter.h"
#include "DeltaWriter.h"
#include "DifferenceSummary.h"
#include "Input.h"
#include "LineCounts.h"
#include "LogReader.h"
#include "NmeaWriter.h"
#include "Options.h"
#include "SerialDestination.h"
#include "SerialSource.h"
#include "StreamProcessor.h"
#include "SystemError.h"
#include "TcpClientSource.h"
#include "TcpServerDestination.h"
#include "UdpDestination.h"
#include "UdpSource.h"
#include "WindHistory.h"
#include "WindPlot.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

#ifndef QUORVANE_VERSION
#define QUORVANE_VERSION "?"
#endif

namespace {

constexpr int kExitFailure = 2;

void Say(const std::string& message)
{
    std::fprintf(stderr, "quorvane-nmea: %s\n", message.c_str());
}

int Fail(const std::string& message)
{
    Say(message);
    return kExitFailure;
}

// Writes text to a stream and makes sure it got there.
bool WriteAll(std::FILE* stream, const std::string& text)
{
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
}

// An output that is also an input would be written over while it is read: the first such
// clash, told as a message.
std::optional<std::string> OutputAmongInputs(const SOptions& options)
{
    std::vector<std::string> inputs;
    for (const SEndpoint& source : options.sources) {
        if (!source.IsLive())
            inputs.push_back(source.kind == SEndpoint::Kind::kStandard ? "-" : source.path);
    }
    if (options.sources.empty())
        inputs.push_back("-");
    std::vector<std::pair<std::string, std::optional<SFileIdentity>>> outputs;
    if (options.WritesStandardOutput())
        outputs.emplace_back("standard output", RegularFileIdentity(STDOUT_FILENO));
    if (options.plot)
        outputs.emplace_back("--plot " + *options.plot, RegularFileIdentity(*options.plot));
    for (const auto& [output, identity] : outputs) {
        for (const std::string& input : inputs) {
            if (identity && identity == RegularFileIdentity(input))
                return "cannot write " + output + ": it is the input "
                    + (input == "-" ? "standard input" : input);
        }
    }
    return std::nullopt;
}

// Each line of text, ending in LF.
void PutLines(CLineSink& sink, std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        sink.Line(text.substr(0, end), "\n");
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// One run: the sources, the reading and the destinations.
class CRun
{
public:
    explicit CRun(const SOptions& options)
        : m_options(options)
        , m_calibrator(options.rules.corrections)
    {
        InterruptOnStopSignals(m_loop);
        m_loop.Add(m_standardError);
    }

    // Opens every destination and network source, then the outputs; false, with the reason
    // told, when one cannot be opened.
    bool Open()
    {
        if (m_options.destinations.empty())
            AddStandardOutput();
        for (const SEndpoint& destination : m_options.destinations) {
            if (!OpenDestination(destination))
                return false;
        }
        std::vector<CWindOutput*> outputs;
        // The picture marks the manoeuvres in CSV mode too.
        if (m_options.calibrate || m_options.plot)
            outputs.push_back(&m_calibrator);
        if (m_options.plot)
            outputs.push_back(&m_history);
        // The report of --calibrate takes the place of the lines.
        if (!m_options.calibrate) {
            if (m_options.format == SOptions::Format::kCsv)
                m_writer = std::make_unique<CCsvWriter>(m_destinations);
            else
                m_writer = std::make_unique<CNmeaWriter>(
                    m_destinations, m_options.talker, m_options.passThrough);
            outputs.push_back(m_writer.get());
        }
        if (m_options.summary)
            outputs.push_back(&m_summary);
        if (m_signalKWriter)
            outputs.push_back(m_signalKWriter.get());
        m_processor = std::make_unique<CStreamProcessor>(m_options.rules, outputs);
        for (const SEndpoint& source : m_options.sources) {
            if (source.IsLive() && !OpenSource(source))
                return false;
        }
        return true;
    }

    int Read() { return m_sources.empty() ? ReadFiles() : ReadNetwork(); }

    // The reports asked for: that of --calibrate on standard output, the others on standard
    // error; false when they cannot be written.
    bool Report()
    {
        if (m_options.calibrate) {
            m_calibration = m_calibrator.Calibrate();
            PutLines(*m_standardOutput, m_calibrator.Report(m_calibration));
            if (!FinishStandardOutput())
                return false;
        }
        std::string report;
        if (m_options.summary)
            report += m_summary.Report();
        if (m_options.stats) {
            report += m_processor->Counts().Report();
            for (const std::unique_ptr<CLiveSource>& source : m_sources)
                report += source->Stats();
            report += m_destinations.Stats() + m_signalKDestinations.Stats();
        }
        // Through the loop too, so that a standard error nobody reads cannot hold the end.
        PutLines(m_standardError, report);
        return Finish(m_standardError, true);
    }

    // The true wind over time with the corrections given, and those found.
    std::string Plot() const
    {
        SInstrumentCorrections corrections = m_options.rules.corrections;
        if (m_options.calibrate)
            corrections = corrections.Then(m_calibration.estimate.corrections);
        return WindPlotSvg(m_history, m_calibrator.Manoeuvres(), corrections);
    }

private:
    // One for all the --to -, so that their lines never mix.
    void AddStandardOutput()
    {
        if (m_standardOutput)
            return;
        // Lines from the network cannot wait for a slow reader; those of files can.
        auto destination = std::make_unique<CStreamDestination>(STDOUT_FILENO,
            m_options.ReadsNetwork() ? CStreamDestination::Policy::kBounded
                                     : CStreamDestination::Policy::kComplete);
        m_standardOutput = destination.get();
        m_loop.Add(*destination);
        m_destinations.Add(std::move(destination));
    }

    bool OpenDestination(const SEndpoint& destination)
    {
        // Deltas of what is computed, whatever the lines; never the lines themselves.
        CDestinationSet& destinations
            = destination.signalK ? m_signalKDestinations : m_destinations;
        if (destination.signalK && !m_signalKWriter)
            m_signalKWriter = std::make_unique<CSignalKWriter>(m_signalKDestinations);
        const std::string prefix = destination.signalK ? "signalk+" : "";
        std::string error;
        switch (destination.kind) {
        case SEndpoint::Kind::kStandard:
            AddStandardOutput();
            return true;
        case SEndpoint::Kind::kUdp: {
            SSocketAddress to;
            CFd socket = OpenUdpSender(
                destination.host, destination.port, destination.interface, to, error);
            if (!socket)
                break;
            destinations.Add(
                std::make_unique<CUdpDestination>(prefix + "udp://" + to.Text(), std::move(socket),
                    to, Say, destination.signalK ? 0 : CUdpDestination::kDatagramBytes));
            return true;
        }
        case SEndpoint::Kind::kSerial: {
            // A port that cannot be opened yet, an adapter not put in, is opened when it can.
            auto port = std::make_unique<CSerialDestination>(
                destination.Text(), destination.path, destination.baud, Say);
            m_loop.Add(*port);
            m_destinations.Add(std::move(port));
            return true;
        }
        case SEndpoint::Kind::kTcp: {
            std::string bound;
            CFd listener = OpenTcpListener(destination.host, destination.port, bound, error);
            if (!listener)
                break;
            auto server = std::make_unique<CTcpServerDestination>(
                prefix + "tcp://" + bound, std::move(listener), Say);
            m_loop.Add(*server);
            destinations.Add(std::move(server));
            Say("serving on " + prefix + "tcp://" + bound);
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
        const auto lines = [this](const SLinePiece& piece, double arrivalSeconds) {
            m_processor->ProcessPiece(piece, arrivalSeconds);
        };
        const auto said
            = [](const std::string& source, const std::string& text) { Say(source + ": " + text); };
        if (source.kind == SEndpoint::Kind::kTcp) {
            m_sources.push_back(MakeTcpClientSource(source, lines, said, m_options.idleSeconds));
        } else if (source.kind == SEndpoint::Kind::kSerial) {
            m_sources.push_back(
                std::make_unique<CSerialSource>(source.path, source.baud, lines, said));
        } else {
            std::string bound, error, warning;
            CFd socket = OpenUdpListener(
                source.host, source.port, source.interface, bound, error, warning);
            if (!socket) {
                Say(error);
                return false;
            }
            Say("listening on " + bound);
            if (!warning.empty())
                Say("udp://" + bound + ": " + warning);
            m_sources.push_back(
                std::make_unique<CUdpSource>("udp://" + bound, std::move(socket), lines, said));
        }
        m_loop.Add(*m_sources.back());
        return true;
    }

    // Sends the lines written so far. Standard output may take them slowly: the reading of
    // files waits for it, the loop serving the other destinations meanwhile, until interrupted.
    bool Flush()
    {
        std::string error;
        bool flushed = m_signalKDestinations.Flush(error) && m_destinations.Flush(error);
        while (flushed && m_destinations.Backlogged() && !m_loop.Interrupted()) {
            m_loop.RunOnce(std::nullopt);
            flushed = m_destinations.Flush(error);
        }
        if (!flushed)
            Say(error);
        return flushed;
    }

    // The end of the output: in full when reading files, unless interrupted, and from the
    // network as far as standard output takes it now. The rest is lost, and counted.
    bool FinishStandardOutput()
    {
        if (!Flush())
            return false;
        if (!m_standardOutput || Finish(*m_standardOutput, !m_options.ReadsNetwork()))
            return true;
        Say(m_standardOutput->Error());
        return false;
    }

    // Waits, if asked, until the destination has written what it holds or the run is
    // interrupted; what is left then is lost. False when the destination failed.
    bool Finish(CStreamDestination& destination, bool wait)
    {
        while (wait && destination.Pending() && !m_loop.Interrupted())
            m_loop.RunOnce(std::nullopt);
        const bool flushed = destination.Flush();
        destination.LoseBacklog();
        return flushed;
    }

    // The files in turn, each a log of its own. A file that cannot be read is told, and the
    // others are still read.
    int ReadFiles()
    {
        std::vector<SEndpoint> files = m_options.sources;
        if (files.empty())
            files.push_back(SEndpoint {});
        int status = 0;
        CLogReader reader(m_loop, *m_processor, [this] { return Flush(); });
        reader.SetMessages([](const std::string& message) { Say("--replay: " + message); });
        for (const SEndpoint& file : files) {
            const std::string name = file.kind == SEndpoint::Kind::kStandard ? "-" : file.path;
            std::string error;
            const int fd = OpenInput(name, error);
            if (fd < 0) {
                status = Fail(error);
                continue;
            }
            const CLogReader::Result result
                = reader.Read(fd, {m_options.replaySpeed, IsLiveDevice(fd)}, error);
            if (fd != STDIN_FILENO)
                close(fd);
            if (result == CLogReader::Result::kReadFailed)
                status
                    = Fail("cannot read " + (name == "-" ? "standard input" : name) + ": " + error);
            m_processor->EndOfLog();
            if (result == CLogReader::Result::kWriteFailed || !Flush())
                return kExitFailure;
            if (result == CLogReader::Result::kInterrupted)
                break;
        }
        return FinishStandardOutput() ? status : kExitFailure;
    }

    // The network sources together, line by line as the lines come, until interrupted.
    int ReadNetwork()
    {
        while (!m_loop.Interrupted()) {
            m_loop.RunOnce(std::nullopt);
            if (!Flush())
                return kExitFailure;
        }
        m_processor->EndOfLog();
        return FinishStandardOutput() ? 0 : kExitFailure;
    }

    const SOptions& m_options;
    CPollLoop m_loop;
    CDestinationSet m_destinations;
    // The Signal K servers' data connections, and the deltas they are sent.
    CDestinationSet m_signalKDestinations;
    std::unique_ptr<CSignalKWriter> m_signalKWriter;
    std::unique_ptr<CWindOutput> m_writer;
    CDifferenceSummary m_summary;
    CCalibrator m_calibrator;
    SCalibration m_calibration;
    CWindHistory m_history;
    std::unique_ptr<CStreamProcessor> m_processor;
    std::vector<std::unique_ptr<CLiveSource>> m_sources;
    CStreamDestination* m_standardOutput = nullptr;
    CStreamDestination m_standardError {STDERR_FILENO, CStreamDestination::Policy::kComplete};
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
    if (options.help || options.version) {
        const std::string text
            = options.help ? UsageText() : std::string("quorvane-nmea ") + QUORVANE_VERSION + "\n";
        if (!WriteAll(stdout, text))
            return Fail(std::string("cannot write the output: ") + SystemErrorText(errno));
        return 0;
    }

    if (const std::optional<std::string> clash = OutputAmongInputs(options))
        return Fail(*clash);
    // Made before the logs are read, so that a path that cannot be written fails at once; it
    // takes the picture's place only once the picture is whole.
    CAtomicFile plot;
    std::string error;
    if (options.plot && !plot.Open(*options.plot, error))
        return Fail("cannot create " + *options.plot + ": " + error);

    CRun run(options);
    if (!run.Open())
        return kExitFailure;
    const int status = run.Read();
    if (!run.Report())
        return kExitFailure;
    if (options.plot && !(plot.Write(run.Plot(), error) && plot.Commit(error)))
        return Fail("cannot write " + *options.plot + ": " + error);
    return status;
}
