/*
 * Writes new contents under a random temporary name and renames that file over the target once
 * they are complete. Open() must succeed before Write() and Commit(), which use its descriptor.
 * Discard() goes by m_temporary, which is empty when there is no temporary file to remove.
 * Failures come back as false with a reason in error.
 */
#include "AtomicFile.h"
#include "SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason()
{
    return SystemErrorText(errno);
}

// The file that a path names, through any symbolic links.
std::string Resolved(const std::string& path)
{
    const std::unique_ptr<char, void (*)(void*)> resolved(
        realpath(path.c_str(), nullptr), std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// A new file named after path and beside it, opened for writing.
CFd CreateBeside(const std::string& path, std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    // The array's size counts the closing NUL: it is 37, so the last index drawn is 35, the '9'.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[letter(random)];
        // Made as any new file is, so that the umask applies.
        CFd fd(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        // Only a taken name is worth another try; another error, such as a missing folder, would
        // just come back.
        if (fd || errno != EEXIST)
            return fd;
    }
    return CFd();
}

} // namespace

CAtomicFile::~CAtomicFile()
{
    Discard();
}

bool CAtomicFile::Open(const std::string& path, std::string& error)
{
    Discard();
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        error = "not a regular file";
        return false;
    }
    // rename() would replace a symbolic link itself, not the file behind it, so the resolved path
    // is the target.
    m_target = exists ? Resolved(path) : path;
    m_fd = CreateBeside(m_target, m_temporary);
    if (!m_fd) {
        error = Reason();
        m_temporary.clear();
        return false;
    }
    // The umask may have cleared bits at open(), so the old mode is set outright.
    if (exists && fchmod(m_fd.Get(), existing.st_mode & 07777) != 0) {
        error = Reason();
        Discard();
        return false;
    }
    return true;
}

bool CAtomicFile::Write(std::string_view bytes, std::string& error)
{
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error = Reason();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool CAtomicFile::Commit(std::string& error)
{
    // fsync also tells of a write the disk failed after write() took it.
    if (fsync(m_fd.Get()) != 0 || rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        // Read before Discard(), whose close and unlink may change errno.
        error = Reason();
        Discard();
        return false;
    }
    m_fd.Reset();
    // The name belongs to no file after the rename; clearing it keeps Discard() from unlinking it.
    m_temporary.clear();
    return true;
}

void CAtomicFile::Discard()
{
    m_fd.Reset();
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    m_temporary.clear();
}
