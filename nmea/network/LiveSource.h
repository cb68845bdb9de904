#pragma once

#include "LineSplitter.h"
#include "PollLoop.h"

#include <functional>
#include <string>

// Lines from the network, as they arrive: run by a CPollLoop, or by any event loop that
// watches the descriptors of Watch() and calls OnPolled(). Each source splits its own bytes,
// so the lines of several sources are merged whole, in the order they end.
class CLiveSource : public CPollable
{
public:
    // Each line, or piece of a line too long to hold, with the time it arrived.
    using LineHandler = std::function<void(const SLinePiece&, double arrivalSeconds)>;
    // What it has to tell the user, connections made and lost, with the name of the source.
    using Messages = std::function<void(const std::string& source, const std::string& text)>;

    CLiveSource(std::string name, LineHandler lines, Messages messages)
        : m_name(std::move(name))
        , m_lines(std::move(lines))
        , m_messages(std::move(messages))
    { }

    const std::string& Name() const { return m_name; }
    // The lines of --stats about it, if any.
    virtual std::string Stats() const { return {}; }

protected:
    void Feed(std::string_view bytes, double now)
    {
        m_splitter.Feed(bytes, [&](const SLinePiece& piece) { m_lines(piece, now); });
    }
    // The bytes so far end a line, as a datagram or a closed connection does.
    void EndLine(double now)
    {
        m_splitter.Finish([&](const SLinePiece& piece) { m_lines(piece, now); });
    }
    void Say(const std::string& text) const { m_messages(m_name, text); }

private:
    std::string m_name;
    LineHandler m_lines;
    Messages m_messages;
    CLineSplitter m_splitter;
};
