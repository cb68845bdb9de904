#pragma once

#include "Endpoint.h"

#include <QString>
#include <optional>
#include <string>

// A source of instruments on the network, udp://[ADDRESS:]PORT or tcp://HOST:PORT, as
// quorvane-nmea's ParseSource reads it; nothing, with error set, for any other text.
std::optional<SEndpoint> ParseNetworkSource(const QString& text, std::string& error);
