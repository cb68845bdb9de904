/*
 * Closes the descriptor held before taking over another's, leaving -1 in the source.
 */
#include "FileDescriptor.h"

#include <unistd.h>

CFd& CFd::operator=(CFd&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void CFd::Reset()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}
