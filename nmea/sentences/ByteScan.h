#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Eight characters at a time: the bit tricks that let one sentence be checked in a few words.
namespace ByteScan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
inline constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7FULL;

// Eight characters from p, the first in the lowest byte whatever the machine's byte order.
inline std::uint64_t Load8(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

// The bytes of a word before byte n, n from 0 to 8.
inline std::uint64_t BytesBelow(std::size_t n)
{
    return n >= 8 ? ~std::uint64_t {0} : (std::uint64_t {1} << (8 * n)) - 1;
}

// The eight characters of text from at on, never reading past its end, which is filled with
// spaces.
inline std::uint64_t LoadAt(const char* text, std::size_t size, std::size_t at)
{
    const std::size_t count = size - at;
    if (count >= 8)
        return Load8(text + at);
    std::uint64_t word = 0;
    if (size >= 8) {
        word = Load8(text + size - 8) >> (8 * (8 - count));
    } else {
        for (std::size_t k = 0; k < count; ++k)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + k])) << (8 * k);
    }
    return word | (kOnes * ' ' & ~BytesBelow(count));
}

// The high bit of each byte of word that equals c, and of no other byte.
inline std::uint64_t BytesEqual(std::uint64_t word, char c)
{
    const std::uint64_t diff = word ^ (kOnes * static_cast<unsigned char>(c));
    return ~(((diff & kLowSeven) + kLowSeven) | diff | kLowSeven);
}

// Nonzero when some byte of word lies outside printable ASCII, 0x20 to 0x7E.
inline std::uint64_t AnyUnprintable(std::uint64_t word)
{
    const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighBits;
    const std::uint64_t above = (word | (word + kOnes)) & kHighBits;
    return below | above;
}

// The high bit of each byte of word that is a control character (below 0x20, or DEL) other than
// a tab, and of no other byte: exact for every byte, no borrow crossing from one to the next.
inline std::uint64_t ControlBytes(std::uint64_t word)
{
    const std::uint64_t from20 = ((word & kLowSeven) + kOnes * (0x80 - 0x20)) & kHighBits;
    const std::uint64_t below20 = ~from20 & ~word & kHighBits;
    return (below20 & ~BytesEqual(word, '\t')) | BytesEqual(word, 0x7F);
}

// The index of the byte of the lowest set high bit in a nonzero mask.
inline std::size_t FirstByte(std::uint64_t mask)
{
    return static_cast<std::size_t>(__builtin_ctzll(mask)) / 8;
}

// The exclusive or of the eight bytes of a word.
inline unsigned FoldXor(std::uint64_t word)
{
    word ^= word >> 32;
    word ^= word >> 16;
    word ^= word >> 8;
    return static_cast<unsigned>(word & 0xFF);
}

// The index of the first control character in text, as ControlBytes finds them; the size of text
// when there is none.
inline std::size_t FirstControl(const char* text, std::size_t size)
{
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        if (const std::uint64_t control = ControlBytes(Load8(text + at)))
            return at + FirstByte(control);
    }
    if (const std::uint64_t control = at < size ? ControlBytes(LoadAt(text, size, at)) : 0)
        return at + FirstByte(control);
    return size;
}

} // namespace ByteScan
