#pragma once

#include "platform/multiplayer/wire/Transport.h"

#include <map>

/// The players of one side of a squad of hostile players, behind one socket. They meet the other side's players one to
/// one, under a game version of their kind's own that keeps them away from the measured players and other kinds.
class Side final : public Wire::PeerListener {
public:
    /// Throws when there is no socket to be had.
    Side(std::string_view kind, Wire::Address relay, int firstMatch, int players, int& met, int& left);

    void Poll() { Socket->Poll(*this); }
    /// The players take turns, so that `due` turns in all have been taken.
    void Speak(const Wire::Bytes& message, Wire::Delivery delivery, long due);

private:
    void Send(Wire::PeerId peer, Wire::ToRelay message);

    void OnConnect(Wire::PeerId peer, Wire::Address, int) override;
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override;
    void OnDisconnect(Wire::PeerId, DisconnectCause) override {}

    std::unique_ptr<Wire::Transport> Socket;
    std::string Version;
    std::map<Wire::PeerId, int> Matches;
    int& Met;
    int& Left;
    long Turns = 0;
};

/// A call of eight texts of 32 characters of three bytes each, about 800 bytes.
Wire::Bytes BulkyCall();
