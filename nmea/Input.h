#pragma once

#include <string>

// The POSIX side of the program: where the bytes come from and go to.

// Opens a file for reading, or standard input for "-"; -1 with a message in error on failure.
int OpenInput(const std::string& name, std::string& error);

// Creates or empties a file for writing; -1 with a message in error on failure.
int CreateOutput(const std::string& name, std::string& error);

// Binds a UDP socket to [ADDRESS:]PORT; -1 with a message in error on failure. bound is the
// address and port it listens on, the port chosen by the system when 0 was asked for.
int BindUdp(const std::string& address, std::string& bound, std::string& error);

// Writes all of data to a descriptor; false when it cannot.
bool WriteAll(int fd, const std::string& data);

// From the first SIGINT or SIGTERM on, StopRequested() is true and a blocked read returns.
void CatchStopSignals();
bool StopRequested();

// Seconds on a clock that only goes forward.
double SteadySeconds();
