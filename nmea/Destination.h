#pragma once

#include "LineSink.h"
#include "PollLoop.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where the output goes. Lines written to it are held until Flush() sends them together.
class CDestination : public CLineSink, public CPollable
{
public:
    // Sends the lines written since the last flush; false, with Error() set, when the output
    // has failed for good.
    virtual bool Flush() = 0;
    virtual std::string Error() const { return {}; }
    // The lines of --stats about it.
    virtual std::string Stats() const = 0;

    void Watch(std::vector<pollfd>&) const override { }
    void OnPolled(const pollfd*, double) override { }
};

// Standard output or any descriptor, written in full: lines end as they are given, and a line
// too long to be held is passed on piece by piece.
class CStreamDestination : public CDestination
{
public:
    explicit CStreamDestination(int fd)
        : m_fd(fd)
    { }

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece& piece, std::string_view ending) override;
    bool Flush() override;
    std::string Error() const override { return m_error; }
    std::string Stats() const override;

private:
    int m_fd;
    std::string m_pending;
    std::uint64_t m_lines = 0;
    std::string m_error;
};

// The destinations of one run, each given every line.
class CDestinationSet : public CLineSink
{
public:
    void Add(std::unique_ptr<CDestination> destination);

    void Line(std::string_view text, std::string_view ending) override;
    void OverlongPiece(const SLinePiece& piece, std::string_view ending) override;
    // Flushes them all; false, with the error of the first that failed, when one did.
    bool Flush(std::string& error);
    std::string Stats() const;

private:
    std::vector<std::unique_ptr<CDestination>> m_destinations;
};
