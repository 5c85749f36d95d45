#include "platform/multiplayer/wire/Headcount.h"

namespace Wire {
namespace {

std::uint32_t Network(std::uint32_t host) {
    return host >> 8;
}

} // namespace

void Headcount::Clear() {
    All = 0;
    ByAddress.clear();
    ByNetwork.clear();
}

void Headcount::Count(std::uint32_t host) {
    ++All;
    if (host == Exempt)
        return;
    ++ByAddress[host];
    ++ByNetwork[Network(host)];
}

bool Headcount::HasRoom(std::uint32_t host) const {
    if (All >= Most.All)
        return false;
    if (host == Exempt)
        return true;
    const auto address = ByAddress.find(host);
    const auto network = ByNetwork.find(Network(host));
    return (address == ByAddress.end() || address->second < Most.PerAddress) &&
           (network == ByNetwork.end() || network->second < Most.PerNetwork);
}

} // namespace Wire
