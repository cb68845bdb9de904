#pragma once

#include "Endpoint.h"

#include <QString>
#include <optional>
#include <string>

// A live source of instruments, udp://[ADDRESS:]PORT, tcp://HOST:PORT or serial://DEVICE, as
// quorvane-nmea's ParseSource reads it; nothing, with error set, for any other text.
std::optional<SEndpoint> ParseNetworkSource(const QString& text, std::string& error);
