#pragma once

#include <cstring>
#include <string>
#include <string_view>

// A line, or a piece of one too long to be held whole.
struct SLinePiece
{
    // The bytes of the line, without its ending.
    std::string_view text;
    // "\n", "\r\n" or "\r" as it came; empty while the line goes on, or when the stream ended
    // without one.
    std::string_view ending;
    bool first = true;
    bool last = true;
    // Longer than CLineSplitter::kMaxHeldLine: such a line may come in several pieces.
    bool overlong = false;

    // A line of a length that can be held, in one piece.
    bool Whole() const { return !overlong; }
};

// Splits a byte stream, fed in chunks of any size, into lines ending in LF, CR LF or CR. Each
// line is handed on as onPiece(const SLinePiece&). A line up to kMaxHeldLine bytes comes whole;
// a longer one comes in pieces that together hold every byte of it, so memory stays bounded.
// Lines inside one chunk are not copied. A CR at the end of a chunk waits for the next one,
// which tells whether an LF follows.
class CLineSplitter
{
public:
    static constexpr std::size_t kMaxHeldLine = 4096;

    template <typename OnPiece> void Feed(std::string_view chunk, OnPiece&& onPiece)
    {
        if (chunk.empty())
            return;
        if (m_pendingCr) {
            m_pendingCr = false;
            const bool crLf = chunk.front() == '\n';
            EndHeld(crLf ? "\r\n" : "\r", onPiece);
            if (crLf)
                chunk.remove_prefix(1);
        }
        // The next LF and CR are looked for again only once passed, so that a chunk without
        // CRs is searched for them once.
        const char* const end = chunk.data() + chunk.size();
        const char* nextLf = Find(chunk.data(), end, '\n');
        const char* nextCr = Find(chunk.data(), end, '\r');
        for (const char* at = chunk.data(); at != end;) {
            if (nextLf && nextLf < at)
                nextLf = Find(at, end, '\n');
            if (nextCr && nextCr < at)
                nextCr = Find(at, end, '\r');
            const char* const lf = nextLf;
            const char* const limit = lf ? lf : end;
            const char* const cr = nextCr && nextCr < limit ? nextCr : nullptr;
            std::string_view text;
            std::string_view ending;
            if (cr && cr + 1 < limit) {
                text = {at, static_cast<std::size_t>(cr - at)};
                ending = "\r";
            } else if (lf) {
                const bool crLf = cr && cr + 1 == lf;
                text = {at, static_cast<std::size_t>((crLf ? cr : lf) - at)};
                ending = crLf ? "\r\n" : "\n";
            } else {
                // The line goes on in the next chunk; a CR at the very end may yet meet its LF.
                m_pendingCr = cr != nullptr;
                Continue({at, static_cast<std::size_t>((cr ? cr : end) - at)}, onPiece);
                return;
            }
            at = text.data() + text.size() + ending.size();
            if (m_held.empty() && !m_streaming) {
                Deliver(text, ending, onPiece);
            } else {
                Continue(text, onPiece);
                EndHeld(ending, onPiece);
            }
        }
    }

    // The end of the stream, or of a datagram: a line without an ending is handed on, with "\r"
    // when it ended in a CR.
    template <typename OnPiece> void Finish(OnPiece&& onPiece)
    {
        if (m_pendingCr) {
            m_pendingCr = false;
            EndHeld("\r", onPiece);
        } else if (!m_held.empty() || m_streaming) {
            EndHeld("", onPiece);
        }
    }

private:
    static const char* Find(const char* from, const char* end, char c)
    {
        return static_cast<const char*>(std::memchr(from, c, end - from));
    }

    // A whole line found inside one chunk.
    template <typename OnPiece>
    void Deliver(std::string_view text, std::string_view ending, OnPiece& onPiece)
    {
        SLinePiece piece;
        piece.text = text;
        piece.ending = ending;
        piece.overlong = text.size() > kMaxHeldLine;
        onPiece(static_cast<const SLinePiece&>(piece));
    }

    // Bytes of a line that has not ended yet: held while it fits, then streamed.
    template <typename OnPiece> void Continue(std::string_view part, OnPiece& onPiece)
    {
        if (!m_streaming && m_held.size() + part.size() <= kMaxHeldLine) {
            m_held.append(part);
            return;
        }
        for (const std::string_view bytes : {std::string_view(m_held), part}) {
            if (bytes.empty())
                continue;
            Piece(bytes, "", !m_streaming, false, onPiece);
            m_streaming = true;
        }
        m_held.clear();
    }

    // The end of a line that began in an earlier chunk.
    template <typename OnPiece> void EndHeld(std::string_view ending, OnPiece& onPiece)
    {
        if (m_streaming)
            Piece({}, ending, false, true, onPiece);
        else
            Deliver(m_held, ending, onPiece);
        m_held.clear();
        m_streaming = false;
    }

    template <typename OnPiece>
    void Piece(
        std::string_view text, std::string_view ending, bool first, bool last, OnPiece& onPiece)
    {
        SLinePiece piece;
        piece.text = text;
        piece.ending = ending;
        piece.first = first;
        piece.last = last;
        piece.overlong = true;
        onPiece(static_cast<const SLinePiece&>(piece));
    }

    std::string m_held;
    // The held line ended a chunk with a CR.
    bool m_pendingCr = false;
    // The line was too long to hold: its start has been handed on.
    bool m_streaming = false;
};
