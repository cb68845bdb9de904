/*
 * Keeps one owner per descriptor: it can be moved but not copied, so two objects never hold the
 * same one.
 */
#pragma once

#include <utility>

// A descriptor that is closed with its owner.
class CFd
{
public:
    CFd() = default;
    explicit CFd(int fd)
        : m_fd(fd)
    { }
    CFd(CFd&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    CFd& operator=(CFd&& other) noexcept;
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd() { Reset(); }

    int Get() const { return m_fd; }
    // Descriptor 0 is valid, so only a negative value means empty.
    explicit operator bool() const { return m_fd >= 0; }
    void Reset();

private:
    int m_fd = -1;
};
