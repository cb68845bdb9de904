#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

// The sentences written lately, to know them when they come back: a multiplexer that sends all
// it receives to every client returns them among the instruments' own. The last kRemembered of
// them are kept, as hashes of their text without a TAG block, which a multiplexer may add.
class CWrittenSentences
{
public:
    // Some tens of seconds of sentences, at the rate of instruments.
    static constexpr std::size_t kRemembered = 1024;

    void Add(std::string_view sentence);
    bool Contains(std::string_view line) const;

private:
    static std::uint64_t Hash(std::string_view text);

    std::vector<std::uint64_t> m_ring;
    std::size_t m_next = 0;
    // How many of the ring's entries hold each hash.
    std::unordered_map<std::uint64_t, std::uint32_t> m_counts;
};
