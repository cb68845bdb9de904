#include "WrittenSentences.h"

#include "Sentence.h"

void CWrittenSentences::Add(std::string_view sentence)
{
    const std::uint64_t hash = Hash(sentence);
    if (m_ring.size() < kRemembered) {
        m_ring.push_back(hash);
    } else {
        const auto forgotten = m_counts.find(m_ring[m_next]);
        if (--forgotten->second == 0)
            m_counts.erase(forgotten);
        m_ring[m_next] = hash;
        m_next = (m_next + 1) % kRemembered;
    }
    ++m_counts[hash];
}

bool CWrittenSentences::Contains(std::string_view line) const
{
    return !m_counts.empty() && m_counts.count(Hash(WithoutTagBlock(line))) != 0;
}

// FNV-1a: 64 bits make a line taken for one written lately, by chance, as good as impossible.
std::uint64_t CWrittenSentences::Hash(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}
