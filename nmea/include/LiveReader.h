#pragma once

#include "Endpoint.h"
#include "LineSplitter.h"

#include <functional>
#include <memory>
#include <string>

// Reads one live source, UDP datagrams, a TCP multiplexer or a serial port, on a thread of its
// own until it is destroyed. A TCP source connects, and connects again after a drop, on that
// thread, as a serial port is opened again.
class CLiveReader
{
public:
    // Each line, or piece of a line too long to hold, with the time it arrived on SteadySeconds().
    using Lines = std::function<void(const SLinePiece& piece, double arrivalSeconds)>;
    // What the source has to tell the user, connections made and lost, and its name.
    using Messages = std::function<void(const std::string& source, const std::string& text)>;
    // After each wait, once the lines it brought have been told.
    using Waited = std::function<void()>;

    // The handlers are called on the reader's thread.
    CLiveReader(SEndpoint source, Lines lines, Messages messages, Waited waited);
    ~CLiveReader();

    // Opens the source and starts its thread; false, with error set, when a UDP address cannot
    // be listened on or the source is not live.
    bool Start(std::string& error);
    // The source as the user would write it, with the address listened on once started.
    const std::string& Name() const;

private:
    class CPrivate;
    std::unique_ptr<CPrivate> m_private;
};
