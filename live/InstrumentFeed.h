#pragma once

#include "Endpoint.h"
#include "LiveReader.h"
#include "ShownWind.h"
#include "StreamProcessor.h"
#include "WindDamper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Reads one network source of instrument data on a thread of its own, with quorvane-nmea's reader:
// the same sentences, checks and max age. Another thread takes what has arrived in batches. A
// batch sums its inputs by the hundredth of a second, so that a batch nobody takes grows with the
// time it waits, not with the rate of the source.
class CInstrumentFeed
{
public:
    // The sentences that arrived in a hundredth of a second, by the last arrival's time, among
    // them apparent winds, some of which gave true winds.
    struct SArrival
    {
        double seconds = 0;
        // Every line, and the sentences used of them.
        std::uint64_t lines = 0;
        std::uint64_t sentences = 0;
        std::uint64_t apparentWinds = 0;
        std::uint64_t trueWinds = 0;
    };
    // What the source told, connections made and lost, and the name it told it under.
    struct SMessage
    {
        std::string source;
        std::string text;
    };
    struct SBatch
    {
        std::vector<SArrival> arrivals;
        // The inputs of the true winds, by the time their apparent winds arrived, on
        // SteadySeconds().
        std::vector<SWindSlot> winds;
        // The newest of those inputs, solved as the reader solves it, and what beside the input
        // it was solved with. It is solved here to keep the work off the window's thread; empty
        // when there are no winds.
        std::optional<SShownWind> newest;
        SReadingContext newestContext;
        std::vector<SMessage> messages;
    };

    // Told on the feed's thread when a batch waits and the one before has been taken.
    using Notify = std::function<void()>;

    CInstrumentFeed(SEndpoint source, const SReadingRules& rules, Notify notify);
    ~CInstrumentFeed();

    // Opens the source and starts reading it; false, with error set, when a UDP address cannot
    // be listened on. A TCP client connects on the feed's thread, and again after a drop.
    bool Start(std::string& error);
    // What has come since the last call.
    SBatch Take();
    // The source as the user would write it, with the address listened on.
    const std::string& Name() const { return m_reader->Name(); }

private:
    class COutput;

    void OnLine(const SLinePiece& piece, double arrival);
    // Hands on what the last wait gave.
    void Publish();

    Notify m_notify;
    SInstrumentCorrections m_corrections;
    std::unique_ptr<COutput> m_output;
    std::unique_ptr<CStreamProcessor> m_processor;

    // On the feed's thread.
    SBatch m_gathering;
    SArrival m_arrival;
    // Shared with the taker.
    std::mutex m_mutex;
    SBatch m_waiting;
    bool m_notified = false;
    // Last, so that its thread ends before anything it uses goes.
    std::unique_ptr<CLiveReader> m_reader;
};
