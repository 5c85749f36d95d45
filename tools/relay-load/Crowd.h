#pragma once

#include "platform/multiplayer/wire/Transport.h"

#include <optional>

/// What the players of a load run sent, and how long it took to reach their opponents.
struct Traffic {
    long Sent = 0;
    std::vector<float> DelaysMs;

    long Lost() const { return Sent - long(DelaysMs.size()); }
};

struct Tally {
    Traffic Positions;
    Traffic Calls;
    int Matched = 0;
    int Disconnected = 0;
    std::optional<DisconnectCause> FirstCause; ///< Why the first of them was disconnected.
    int CallsOutOfOrder = 0;
};

/// Many players behind one socket. They pair up on the relay, and then stream positions and make calls as a game does.
class Crowd final : Wire::PeerListener {
public:
    static constexpr int MaxPlayers = 200;

    /// `firstPlayer` numbers them across all crowds. Throws when there is no socket to be had.
    Crowd(Wire::Address relay, int firstPlayer, int players, Tally& tally);

    void Poll() { Socket->Poll(*this); }
    /// One player's next position, and every tenth time a call too.
    void Speak(Wire::PeerId player);
    void Flush() { Socket->Flush(); }

private:
    struct Player {
        int Match = 0;
        int Ticks = 0;
        int CallsSent = 0;
        int CallsHeard = 0;
    };

    void Send(Wire::PeerId peer, Wire::ToRelay message, Wire::Delivery delivery = Wire::Delivery::Reliable);
    void OnConnect(Wire::PeerId peer, Wire::Address, int) override;
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override;
    void OnDisconnect(Wire::PeerId, DisconnectCause cause) override {
        ++Totals.Disconnected;
        if (!Totals.FirstCause)
            Totals.FirstCause = cause;
    }

    std::unique_ptr<Wire::Transport> Socket;
    std::vector<Player> Players;
    Tally& Totals;
};
