#pragma once

#include <cstddef>
#include <malloc.h>
#include <memory>
#include <optional>

// The bytes that the C library's allocator has handed out and not had back; nothing when it
// cannot tell, as under a sanitizer that brings an allocator of its own.
inline std::optional<std::size_t> HeapInUse()
{
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    constexpr std::size_t kProbe = 4 << 20;
    const std::size_t before = inUse();
    const auto probe = std::make_unique<char[]>(kProbe);
    // Written, so that the block is really taken.
    static_cast<volatile char*>(probe.get())[kProbe - 1] = 1;
    if (inUse() < before + kProbe)
        return std::nullopt;
    return before;
}
