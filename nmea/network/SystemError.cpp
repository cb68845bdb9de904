#include "SystemError.h"

#include <clocale>
#include <cstring>
#include <locale.h>
#include <netdb.h>

namespace {

// Runs text() in the "C" locale on this thread alone, so that other threads keep theirs.
template <typename Text> std::string InCLocale(Text text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t before = uselocale(c);
    std::string result = text();
    uselocale(before);
    return result;
}

} // namespace

std::string SystemErrorText(int error)
{
    return InCLocale([error] { return std::string(std::strerror(error)); });
}

std::string LookupErrorText(int status)
{
    return InCLocale([status] { return std::string(gai_strerror(status)); });
}
