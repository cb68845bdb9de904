#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
    // Four slots for each hash kept, so that a look rarely passes more than one or two, and no
    // sentence written costs an allocation.
    static constexpr std::size_t kSlots = 4 * kRemembered;
    // A slot that holds no hash; a hash of that value is kept as 1.
    static constexpr std::uint64_t kFree = 0;

    static std::uint64_t Hash(std::string_view text);
    static std::size_t Home(std::uint64_t hash) { return hash % kSlots; }
    void Insert(std::uint64_t hash);
    void Erase(std::uint64_t hash);

    // The hashes in the order written, the oldest at m_next once it is full.
    std::array<std::uint64_t, kRemembered> m_ring {};
    std::size_t m_count = 0;
    std::size_t m_next = 0;
    // The same hashes, each as often as the ring holds it, by open addressing with linear
    // probing.
    std::array<std::uint64_t, kSlots> m_slots {};
};
