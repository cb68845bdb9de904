#pragma once

#include "Socket.h"

#include <memory>
#include <string>
#include <vector>

// The stream addresses of a host and port, found without blocking the caller: a numeric host
// at once, a name on a thread of its own that tells its end through a descriptor. A lookup
// cannot be cancelled and may take as long as the name service does, so nothing ever waits for
// that thread: one whose owner has gone finishes alone and takes its result with it.
class CHostLookup
{
public:
    CHostLookup(const std::string& host, const std::string& port);

    bool Done() const;
    // Readable once Done(); to watch while it is not.
    int Fd() const;
    // The addresses found, or none with error set; once Done().
    std::vector<SSocketAddress> Take(std::string& error);

private:
    struct SResult;
    std::shared_ptr<SResult> m_result;
};
