#pragma once

#include "platform/multiplayer/RelayLink.h"
#include "platform/multiplayer/Session.h"
#include "platform/multiplayer/wire/Codec.h"

/// Another player on a relay, who says whatever the test likes. It is polled with the engine's frames.
class RemotePlayer {
public:
    RemotePlayer(int port, std::string name, std::string gameVersion = "M26.0", int patienceSeconds = 10);
    RemotePlayer(const RemotePlayer&) = delete;
    ~RemotePlayer() { FallSilent(); }

    void Send(Wire::ToRelay message) { Link.Send(std::move(message)); }
    void Join(RoomProperties expected) { Send(Wire::JoinRandom{State.BeginJoin(), std::move(expected), 2}); }
    void Create(RoomOptions options) { Send(Wire::CreateRoom{State.BeginJoin(), std::move(options)}); }
    /// Stops answering, as a killed game would.
    void FallSilent();

    /// The messages of one kind that it has got.
    template <class Message>
    std::vector<Message> Heard() const {
        std::vector<Message> matches;
        for (const Wire::ToClient& message : Inbox)
            if (const Message* match = std::get_if<Message>(&message))
                matches.push_back(*match);
        return matches;
    }

    RelayLink Link;
    Session State;

private:
    void Poll();

    std::vector<Wire::ToClient> Inbox;
};
