#pragma once

#include "Socket.h"

#include <string>
#include <string_view>

// A file that is replaced whole or not at all. The bytes go to a temporary file beside it, in
// the same folder, which takes the file's place only at Commit(): a run that fails or is killed
// before leaves the file as it was (a kill leaves the temporary file behind). The file keeps the
// permissions it had, or gets those of the umask; a symbolic link to it stays one. Only a
// regular file, or a name that is not taken, can be written.
class CAtomicFile
{
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    // Removes the temporary file unless committed.
    ~CAtomicFile();

    // Creates the temporary file for path; false, with error set, when it cannot be.
    bool Open(const std::string& path, std::string& error);
    // Appends to the temporary file.
    bool Write(std::string_view bytes, std::string& error);
    // Puts the bytes on disk and the temporary file in the file's place.
    bool Commit(std::string& error);

private:
    void Discard();

    std::string m_target;
    std::string m_temporary;
    CFd m_fd;
};
