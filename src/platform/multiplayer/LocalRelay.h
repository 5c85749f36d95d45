#pragma once

#include "platform/multiplayer/wire/Peers.h"

/// Starts the relay program on a loopback address where nothing listens, so that Versus needs no set-up. It is a
/// process of its own, since other games may be using it when this one quits, and it ends when it has long been idle.
void StartLocalRelayIfAbsent(Wire::Address address);
