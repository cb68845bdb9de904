#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

class CPollLoop;

// Opens a file for reading, or standard input for "-"; -1 with a message in error on failure.
// The open never waits, so that a named pipe without a writer yet does not hold the program:
// the reading waits for its bytes as for those of standard input.
int OpenInput(const std::string& name, std::string& error);

// Whether a descriptor is a live device, such as a serial port, rather than a file or a pipe.
bool IsLiveDevice(int fd);

// A regular file as the system knows it, whatever the name it was reached by.
struct SFileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const SFileIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The regular file a name stands for ("-" for standard input); nothing when it is none.
std::optional<SFileIdentity> RegularFileIdentity(const std::string& name);
// The regular file a descriptor is open on; nothing when it is none.
std::optional<SFileIdentity> RegularFileIdentity(int fd);

// From the first SIGINT or SIGTERM on, the loop is interrupted, and a system call waiting then
// returns.
void InterruptOnStopSignals(CPollLoop& loop);
