/*
 * Accepts a source only if ParseSource can parse it and it is live; a parse failure keeps
 * ParseSource's error.
 */
#include "NetworkSource.h"

std::optional<SEndpoint> ParseNetworkSource(const QString& text, std::string& error)
{
    std::optional<SEndpoint> source = ParseSource(text.toStdString(), error);
    if (source && !source->IsLive()) {
        error
            = "not udp://[ADDRESS:]PORT, tcp://HOST:PORT or serial://DEVICE: " + text.toStdString();
        source.reset();
    }
    return source;
}
