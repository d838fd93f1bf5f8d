/*
 * Tells whether an address can be resolved without a name server: it must be numeric, "localhost"
 * or a name in /etc/hosts.
 */
#include <ztl/DNetUtil.h>

#include <netdb.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace ztl {
namespace {

bool numeric(const char* address)
{
    addrinfo hints{};
    // With this flag getaddrinfo only parses the text and rejects names, so no network lookup can
    // hold up the caller.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    const bool ok = getaddrinfo(address, nullptr, &hints, &found) == 0;
    if (found)
        freeaddrinfo(found);
    return ok;
}

bool inHostsFile(const std::string& name)
{
    std::ifstream hosts("/etc/hosts");
    std::string line;
    while (std::getline(hosts, line)) {
        // Cuts off a comment; without a '#', find gives npos and the whole line is kept.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        words >> word; // the address
        // Aliases count as well as the first name. The comparison is exact, including upper and
        // lower case.
        while (words >> word) {
            if (word == name)
                return true;
        }
    }
    return false;
}

} // namespace

bool DNetUtil::ResolveAddr(const char* address)
{
    if (!address || !*address)
        return false;
    if (numeric(address))
        return true;
    const std::string name(address);
    return name == "localhost" || inHostsFile(name);
}

} // namespace ztl
