#pragma once

#include "platform/multiplayer/wire/Peers.h"

/// A non-blocking UDP socket on a loopback address of the caller's choice, which may be any 127.x.y.z. Throws when
/// there is none to be had.
int BoundSocket(std::uint32_t host);
void SendTo(int socket, Wire::Address to, Wire::ByteView datagram);
