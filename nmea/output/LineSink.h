#pragma once

#include "LineSplitter.h"

#include <string>
#include <string_view>

// Where written lines go: a file, the network, or a test's string.
class CLineSink
{
public:
    virtual ~CLineSink() = default;
    // A whole line with the ending it is to end in.
    virtual void Line(std::string_view text, std::string_view ending) = 0;
    // A piece of a line too long to be held whole; ending is the line's once the piece is its
    // last.
    virtual void OverlongPiece(const SLinePiece& piece, std::string_view ending) = 0;
};

// Appends every line to a string, with its ending.
class CTextSink : public CLineSink
{
public:
    explicit CTextSink(std::string& out)
        : m_out(out)
    { }

    void Line(std::string_view text, std::string_view ending) override
    {
        m_out.append(text);
        m_out.append(ending);
    }
    void OverlongPiece(const SLinePiece& piece, std::string_view ending) override
    {
        m_out.append(piece.text);
        if (piece.last)
            m_out.append(ending);
    }

private:
    std::string& m_out;
};
