#pragma once

#include <cstring>
#include <string>
#include <string_view>

// Splits a byte stream, fed in chunks of any size, into lines ending in LF or CR LF. A line
// is handed on as onLine(text, ending, cut): text without its ending, the ending as it came
// ("\r\n", "\n", or empty for a last line without one), and cut when the line was longer than
// kMaxHeldLine and only its start is given. Lines inside one chunk are not copied.
class CLineSplitter
{
public:
    static constexpr std::size_t kMaxHeldLine = 4096;

    template <typename OnLine> void Feed(std::string_view chunk, OnLine&& onLine)
    {
        if (!m_held.empty() || m_cut) {
            const std::size_t end = chunk.find('\n');
            Hold(chunk.substr(0, end));
            if (end == std::string_view::npos)
                return;
            Deliver(m_held, true, onLine);
            chunk.remove_prefix(end + 1);
        }
        while (!chunk.empty()) {
            const void* found = std::memchr(chunk.data(), '\n', chunk.size());
            if (!found) {
                Hold(chunk);
                return;
            }
            const std::size_t end
                = static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
            Deliver(chunk.substr(0, end), true, onLine);
            chunk.remove_prefix(end + 1);
        }
    }

    // The end of the stream: a last line without an ending is handed on.
    template <typename OnLine> void Finish(OnLine&& onLine)
    {
        if (!m_held.empty() || m_cut)
            Deliver(m_held, false, onLine);
    }

private:
    // Holds one byte more than a line may have, so that the CR of a CR LF still fits.
    void Hold(std::string_view part)
    {
        const std::size_t room = kMaxHeldLine + 1 - m_held.size();
        if (part.size() > room) {
            m_cut = true;
            m_cutEndsInCr = part.back() == '\r';
        }
        m_held.append(part.substr(0, room));
    }

    template <typename OnLine> void Deliver(std::string_view line, bool ended, OnLine& onLine)
    {
        std::string_view ending = ended ? "\n" : "";
        const bool endsInCr = m_cut ? m_cutEndsInCr : !line.empty() && line.back() == '\r';
        if (ended && endsInCr) {
            if (!m_cut)
                line.remove_suffix(1);
            ending = "\r\n";
        }
        // Whether it came in one chunk or held across several.
        const bool cut = m_cut || line.size() > kMaxHeldLine;
        onLine(cut ? line.substr(0, kMaxHeldLine) : line, ending, cut);
        m_held.clear();
        m_cut = false;
    }

    std::string m_held;
    bool m_cut = false;
    bool m_cutEndsInCr = false;
};
