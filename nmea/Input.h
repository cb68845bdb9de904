#pragma once

#include <string>

class CPollLoop;

// Opens a file for reading, or standard input for "-"; -1 with a message in error on failure.
int OpenInput(const std::string& name, std::string& error);

// Whether a descriptor is a live device, such as a serial port, rather than a file or a pipe.
bool IsLiveDevice(int fd);

// From the first SIGINT or SIGTERM on, the loop is interrupted.
void InterruptOnStopSignals(CPollLoop& loop);
