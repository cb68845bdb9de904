/*
 * Checks how the text of an address becomes an endpoint or is refused, and how an endpoint is
 * written back as text. The tests are tables whose rows go through ParseSource or
 * ParseDestination; Expect compares the kind, host and port with the row, or requires the error to
 * quote the refused text. The two directions have different rules, so one text may be good as a
 * source and refused as a destination. The later tables add the signalk+ prefix, serial devices
 * and multicast interfaces.
 */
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
    // Empty by default, which is what files and standard streams are expected to have; refused
    // rows never get as far as comparing them.
    const char* host = "";
    const char* port = "";
};

// Returns void because GoogleTest's ASSERT macros need it. A failed assertion leaves only this
// function, so the caller's loop goes on to its next row.
void Expect(
    const std::optional<SEndpoint>& endpoint, const std::string& error, const EndpointCase& c)
{
    // Must come first: past this line the endpoint and the row's kind are either both there or
    // both empty, so reading them is sound.
    ASSERT_EQ(endpoint.has_value(), c.kind.has_value()) << c.text << ": " << error;
    if (!endpoint) {
        // The message has to quote the address as written, so that the user can tell which
        // argument was refused.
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
        // A fresh string for each row, so that a message left by an earlier refusal cannot pass
        // for this one's.
        std::string error;
        // Expect takes the error by reference and reads it only after the parse has filled it, so
        // the order in which the arguments are evaluated does not matter.
        Expect(ParseSource(c.text, error), error, c);
    }
    std::string error;
    // Checked apart from the table because its rows have no field for a path.
    EXPECT_EQ(ParseSource("race.log", error)->path, "race.log");
}

TEST(EndpointTest, Destinations)
{
    // The roles are reversed here: a TCP destination is a server, for which a port alone or port 0
    // will do, while UDP needs a full address. A file name is refused, though it is a good source.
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
        // The rows fill the endpoint by position: kind, path, host, port and one further text. A
        // change in the order of its members would have to be followed here.
        SEndpoint endpoint;
        const char* text;
    } cases[] = {
        {{Kind::kTcp, "", "127.0.0.1", "10110", ""}, "tcp://127.0.0.1:10110"},
        {{Kind::kUdp, "", "fe80::1%eth0", "0", ""}, "udp://[fe80::1%eth0]:0"},
        {{Kind::kFile, "race.log", "", "", ""}, "race.log"},
        {{Kind::kStandard, "", "", "", ""}, "-"},
    };
    // An IPv6 host gets its brackets back with its zone inside them, so the text can be parsed
    // again.
    for (const auto& c : cases)
        EXPECT_EQ(c.endpoint.Text(), c.text);
}

} // namespace

// Stands after the unnamed namespace is closed, but Kind, EndpointCase and Expect remain visible
// to the end of the file.
TEST(EndpointTest, SignalKAddresses)
{
    struct SignalKCase
    {
        const char* text;
        // Chooses the parser. The same signalk+udp address appears once each way: accepted as a
        // destination, refused as a source.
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
        // A failed assertion inside Expect does not end this test, so the endpoint is checked
        // again before it is read.
        if (endpoint) {
            EXPECT_TRUE(endpoint->signalK) << c.text;
            EXPECT_EQ(endpoint->Text(), c.shown);
        }
    }
}

TEST(EndpointTest, SerialPortsAndMulticastInterfaces)
{
    struct SettingCase
    {
        const char* text;
        // Nothing when refused, as a source and as a destination alike.
        std::optional<Kind> kind;
        const char* path = "";
        // Also expected of the UDP rows, where the speed keeps its default of 4800 because nothing
        // sets it.
        int baud = 4800;
        const char* interface = "";
        // As the messages name it.
        const char* shown = "";
    };
    // An interface may be written after a percent sign or as a setting, and both come back as the
    // setting. Giving both at once is refused, and so is an interface for TCP. The table has no
    // host or port of its own; for UDP they are checked through the text shown.
    const SettingCase cases[] = {
        {"serial:///dev/ttyUSB0", Kind::kSerial, "/dev/ttyUSB0", 4800, "",
            "serial:///dev/ttyUSB0?baud=4800"},
        {"serial:///dev/ttyS1?baud=38400", Kind::kSerial, "/dev/ttyS1", 38400, "",
            "serial:///dev/ttyS1?baud=38400"},
        {"serial:///dev/serial/by-id/usb-FTDI-if00?baud=115200", Kind::kSerial,
            "/dev/serial/by-id/usb-FTDI-if00", 115200, "",
            "serial:///dev/serial/by-id/usb-FTDI-if00?baud=115200"},
        {"udp://239.2.3.4:10110?interface=eth0", Kind::kUdp, "", 4800, "eth0",
            "udp://239.2.3.4:10110?interface=eth0"},
        {"udp://239.2.3.4%192.168.1.20:10110", Kind::kUdp, "", 4800, "192.168.1.20",
            "udp://239.2.3.4:10110?interface=192.168.1.20"},
        // The zone of an IPv6 address is its own, read by the system.
        {"udp://[ff02::1%eth0]:10110", Kind::kUdp, "", 4800, "", "udp://[ff02::1%eth0]:10110"},
        // Speeds the adapters of boats do not use, a device by a relative path, a setting
        // other than the one of the kind.
        {"serial:///dev/ttyUSB0?baud=2400", std::nullopt},
        {"serial:///dev/ttyUSB0?baud=", std::nullopt},
        {"serial:///dev/ttyUSB0?speed=9600", std::nullopt},
        {"serial://ttyUSB0", std::nullopt},
        {"serial://", std::nullopt},
        {"udp://239.2.3.4:10110?interface=", std::nullopt},
        {"udp://239.2.3.4:10110?interface=eth0 up", std::nullopt},
        {"udp://239.2.3.4%:10110", std::nullopt},
        {"udp://239.2.3.4%eth0:10110?interface=eth1", std::nullopt},
        {"tcp://127.0.0.1:10110?interface=lo", std::nullopt},
        {"tcp://127.0.0.1%lo:10110", std::nullopt},
    };
    for (const SettingCase& c : cases) {
        // Both parsers must agree on each row, unlike in the tables above, where the direction
        // decides.
        for (const bool source : {true, false}) {
            std::string error;
            const std::optional<SEndpoint> endpoint
                = source ? ParseSource(c.text, error) : ParseDestination(c.text, error);
            // Here the assertion stands in the test itself, so a first wrong acceptance or refusal
            // ends the whole table.
            ASSERT_EQ(endpoint.has_value(), c.kind.has_value()) << c.text << ": " << error;
            if (!endpoint) {
                EXPECT_NE(error.find(c.text), std::string::npos) << error;
                continue;
            }
            EXPECT_EQ(endpoint->kind, *c.kind) << c.text;
            EXPECT_EQ(endpoint->path, c.path) << c.text;
            EXPECT_EQ(endpoint->baud, c.baud) << c.text;
            EXPECT_EQ(endpoint->interface, c.interface) << c.text;
            // The settings are written out even when they were left to the default: /dev/ttyUSB0
            // without a speed comes back with ?baud=4800.
            EXPECT_EQ(endpoint->Text(), c.shown) << c.text;
        }
    }
}
