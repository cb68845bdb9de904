#include "WrittenSentences.h"

#include "ByteScan.h"
#include "Sentence.h"

void CWrittenSentences::Add(std::string_view sentence)
{
    const std::uint64_t hash = Hash(sentence);
    if (m_count == kRemembered)
        Erase(m_ring[m_next]);
    else
        ++m_count;
    m_ring[m_next] = hash;
    m_next = (m_next + 1) % kRemembered;
    Insert(hash);
}

bool CWrittenSentences::Contains(std::string_view line) const
{
    if (m_count == 0)
        return false;
    const std::uint64_t hash = Hash(WithoutTagBlock(line));
    for (std::size_t slot = Home(hash); m_slots[slot] != kFree; slot = (slot + 1) % kSlots) {
        if (m_slots[slot] == hash)
            return true;
    }
    return false;
}

void CWrittenSentences::Insert(std::uint64_t hash)
{
    std::size_t slot = Home(hash);
    while (m_slots[slot] != kFree)
        slot = (slot + 1) % kSlots;
    m_slots[slot] = hash;
}

// Removes one slot holding hash, and moves back each later slot of the run that would otherwise
// no longer be found from its home (Knuth's deletion for linear probing).
void CWrittenSentences::Erase(std::uint64_t hash)
{
    std::size_t hole = Home(hash);
    while (m_slots[hole] != hash)
        hole = (hole + 1) % kSlots;
    for (std::size_t slot = (hole + 1) % kSlots; m_slots[slot] != kFree;
        slot = (slot + 1) % kSlots) {
        const std::size_t home = Home(m_slots[slot]);
        // Whether home lies cyclically in (hole, slot]: then the entry is still found from it.
        const bool reachable
            = hole <= slot ? hole < home && home <= slot : hole < home || home <= slot;
        if (!reachable) {
            m_slots[hole] = m_slots[slot];
            hole = slot;
        }
    }
    m_slots[hole] = kFree;
}

// Eight characters at a time, each word mixed in by a multiply and a shift, with the length
// first since the last word is padded: 64 bits make a line taken for one written lately, by
// chance, as good as impossible.
std::uint64_t CWrittenSentences::Hash(std::string_view text)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
    for (std::size_t at = 0; at < text.size(); at += 8) {
        hash = (hash ^ ByteScan::LoadAt(text.data(), text.size(), at)) * 0xBF58476D1CE4E5B9ULL;
        hash ^= hash >> 31;
    }
    return hash == kFree ? 1 : hash;
}
