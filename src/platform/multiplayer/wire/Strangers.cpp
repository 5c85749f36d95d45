#include "platform/multiplayer/wire/Strangers.h"

namespace Wire {
namespace {

std::uint32_t Block(std::uint32_t host) {
    return host >> 8;
}

} // namespace

void Strangers::Clear() {
    All = 0;
    ByAddress.clear();
    ByBlock.clear();
}

void Strangers::Count(std::uint32_t host) {
    ++All;
    if (host == Exempt)
        return;
    ++ByAddress[host];
    ++ByBlock[Block(host)];
}

bool Strangers::Admit(std::uint32_t host) {
    if (All >= Most)
        return false;
    if (host != Exempt) {
        const auto address = ByAddress.find(host);
        const auto block = ByBlock.find(Block(host));
        if ((address != ByAddress.end() && address->second >= PerAddress) ||
            (block != ByBlock.end() && block->second >= PerBlock))
            return false;
    }
    Count(host);
    return true;
}

} // namespace Wire
