#include "NetworkSource.h"

std::optional<SEndpoint> ParseNetworkSource(const QString& text, std::string& error)
{
    std::optional<SEndpoint> source = ParseSource(text.toStdString(), error);
    if (source && !source->IsNetwork()) {
        error = "not udp://[ADDRESS:]PORT or tcp://HOST:PORT: " + text.toStdString();
        source.reset();
    }
    return source;
}
