#include "Endpoint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = SEndpoint::Kind;

struct EndpointCase
{
    const char* text;
    // Nothing when refused.
    std::optional<Kind> kind;
    const char* host = "";
    const char* port = "";
};

void Expect(
    const std::optional<SEndpoint>& endpoint, const std::string& error, const EndpointCase& c)
{
    ASSERT_EQ(endpoint.has_value(), c.kind.has_value()) << c.text << ": " << error;
    if (!endpoint) {
        EXPECT_NE(error.find(c.text), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(endpoint->kind, *c.kind) << c.text;
    EXPECT_EQ(endpoint->host, c.host) << c.text;
    EXPECT_EQ(endpoint->port, c.port) << c.text;
}

TEST(EndpointTest, Sources)
{
    const EndpointCase cases[] = {
        {"race.log", Kind::kFile},
        {"-", Kind::kStandard},
        {"tcp://127.0.0.1:10110", Kind::kTcp, "127.0.0.1", "10110"},
        {"tcp://gateway.local:10110", Kind::kTcp, "gateway.local", "10110"},
        {"tcp://[::1]:10110", Kind::kTcp, "::1", "10110"},
        {"udp://10110", Kind::kUdp, "127.0.0.1", "10110"},
        {"udp://0.0.0.0:10110", Kind::kUdp, "0.0.0.0", "10110"},
        {"udp://[::]:0", Kind::kUdp, "::", "0"},
        // A client needs a host and a port it can connect to.
        {"tcp://10110", std::nullopt},
        {"tcp://127.0.0.1:0", std::nullopt},
        {"tcp://127.0.0.1:65536", std::nullopt},
        {"tcp://:10110", std::nullopt},
        {"tcp://[::1:10110", std::nullopt},
        {"tcp://::1:10110", std::nullopt},
        {"udp://127.0.0.1:", std::nullopt},
        {"udp://127.0.0.1:1x", std::nullopt},
        {"udp://[[::1]]:1", std::nullopt},
        {"http://gateway/nmea", std::nullopt},
    };
    for (const EndpointCase& c : cases) {
        std::string error;
        Expect(ParseSource(c.text, error), error, c);
    }
    std::string error;
    EXPECT_EQ(ParseSource("race.log", error)->path, "race.log");
}

TEST(EndpointTest, Destinations)
{
    const EndpointCase cases[] = {
        {"-", Kind::kStandard},
        {"udp://127.0.0.1:10110", Kind::kUdp, "127.0.0.1", "10110"},
        {"udp://192.168.1.255:10110", Kind::kUdp, "192.168.1.255", "10110"},
        {"udp://plotter.local:2000", Kind::kUdp, "plotter.local", "2000"},
        {"tcp://10110", Kind::kTcp, "127.0.0.1", "10110"},
        {"tcp://0.0.0.0:0", Kind::kTcp, "0.0.0.0", "0"},
        {"tcp://[::1]:10110", Kind::kTcp, "::1", "10110"},
        // A datagram needs an address and a port to go to.
        {"udp://10110", std::nullopt},
        {"udp://127.0.0.1:0", std::nullopt},
        {"tcp://127.0.0.1:99999", std::nullopt},
        {"race.csv", std::nullopt},
        {"", std::nullopt},
    };
    for (const EndpointCase& c : cases) {
        std::string error;
        Expect(ParseDestination(c.text, error), error, c);
    }
}

TEST(EndpointTest, TextAsTheUserWritesIt)
{
    const struct
    {
        SEndpoint endpoint;
        const char* text;
    } cases[] = {
        {{Kind::kTcp, "", "127.0.0.1", "10110"}, "tcp://127.0.0.1:10110"},
        {{Kind::kUdp, "", "fe80::1%eth0", "0"}, "udp://[fe80::1%eth0]:0"},
        {{Kind::kFile, "race.log", "", ""}, "race.log"},
        {{Kind::kStandard, "", "", ""}, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.endpoint.Text(), c.text);
}

} // namespace

TEST(EndpointTest, SignalKAddresses)
{
    struct SignalKCase
    {
        const char* text;
        bool source;
        std::optional<Kind> kind;
        const char* host = "";
        const char* port = "";
        // As the messages name it.
        const char* shown = "";
    };
    const SignalKCase cases[] = {
        {"signalk+tcp://192.168.1.1:8375", true, Kind::kTcp, "192.168.1.1", "8375",
            "signalk+tcp://192.168.1.1:8375"},
        {"signalk+tcp://[::1]:8375", true, Kind::kTcp, "::1", "8375", "signalk+tcp://[::1]:8375"},
        {"signalk+udp://127.0.0.1:7777", false, Kind::kUdp, "127.0.0.1", "7777",
            "signalk+udp://127.0.0.1:7777"},
        {"signalk+tcp://7778", false, Kind::kTcp, "127.0.0.1", "7778",
            "signalk+tcp://127.0.0.1:7778"},
        // A server sends its stream over TCP alone, and needs a host to be reached at.
        {"signalk+udp://127.0.0.1:7777", true, std::nullopt},
        {"signalk+tcp://8375", true, std::nullopt},
        {"signalk+-", false, std::nullopt},
        {"signalk+signalk+udp://127.0.0.1:7777", false, std::nullopt},
        {"signalk+race.log", true, std::nullopt},
        {"signalk+udp://127.0.0.1:0", false, std::nullopt},
    };
    for (const SignalKCase& c : cases) {
        std::string error;
        const std::optional<SEndpoint> endpoint
            = c.source ? ParseSource(c.text, error) : ParseDestination(c.text, error);
        Expect(endpoint, error, {c.text, c.kind, c.host, c.port});
        if (endpoint) {
            EXPECT_TRUE(endpoint->signalK) << c.text;
            EXPECT_EQ(endpoint->Text(), c.shown);
        }
    }
}
