#pragma once

#include <string>

// The system's texts for an error number and for getaddrinfo()'s status, in English whatever the
// locale: the window sets the user's locale for its own texts, and translates the reader's
// messages whole, as they are written here.
std::string SystemErrorText(int error);
std::string LookupErrorText(int status);
