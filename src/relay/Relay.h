#pragma once

#include "platform/multiplayer/wire/Headcount.h"
#include "relay/RelayLimits.h"
#include "relay/Rooms.h"

#include <unordered_map>

/// The rules of the match server: who is let in, who meets whom, and who hears what. It knows no socket and no clock.
class Relay final : public Wire::PeerListener {
public:
    Relay(Wire::Peers& peers, RelayLimits limits)
        : Peers(peers), Limits(limits),
          Present({limits.Clients, limits.ClientsPerAddress, limits.ClientsPerNetwork}, Wire::Loopback) {}

    /// Moves the relay's clock on to `seconds`.
    void Advance(double seconds);
    int ClientCount() const { return int(Clients.size()); }

    void OnConnect(Wire::PeerId peer, Wire::Address from, int version) override;
    void OnMessage(Wire::PeerId peer, Wire::ByteView bytes) override;
    void OnDisconnect(Wire::PeerId peer, DisconnectCause cause) override;

private:
    struct Client {
        Wire::PeerId Peer = 0;
        std::uint32_t Host = 0;
        double ConnectedAt = 0;
        double Allowance = 0; ///< Messages it could send at `AllowanceAt`.
        double AllowanceAt = 0;
        /// Bytes that the relay may still say because of it (`Say`).
        std::ptrdiff_t Sayable = 0;
        bool Greeted = false;
        bool SearchedInVain = false;
        std::string GameVersion;
        std::string Name;
        Room* Place = nullptr;
        int ActorId = 0;
    };

    void Handle(Client& client, Wire::Hello& hello);
    void Handle(Client& client, Wire::JoinRandom& request);
    void Handle(Client& client, Wire::CreateRoom& request);
    void Handle(Client& client, Wire::CloseRoom&);
    void Handle(Client& client, Wire::LeaveRoom&) { Leave(client); }
    void Handle(Client& client, Wire::Rename& rename);
    void Handle(Client& client, Wire::Call& call) { Pass(client, call, Wire::Delivery::Reliable, call.Echo); }
    void Handle(Client& client, Wire::Spawn& spawn) { Pass(client, spawn); }
    void Handle(Client& client, Wire::Despawn& despawn) { Pass(client, despawn); }
    void Handle(Client& client, Wire::Stream& stream) { Pass(client, stream, Wire::Delivery::Droppable); }

    /// Stamps a message with its sender and hands it to the sender's room: as it came (`Arriving`), where that is how
    /// it would be written.
    template <class Message>
    void Pass(const Client& sender, Message& message, Wire::Delivery delivery = Wire::Delivery::Reliable,
              bool echo = false) {
        if (Heard(sender, echo))
            TellRoom(sender, Wire::EncodeStamped(sender.ActorId, std::move(message), Arriving.Bytes, Arriving.AsItCame),
                     delivery, echo);
    }

    std::optional<DisconnectCause> ReasonToRefuse(Wire::Address from, int version) const;
    bool SpendAllowance(Client& client) const;
    /// Charges a client with what the relay says because of it, its own answers and word of it to its room, `bytes`
    /// to each of `hearers`. Whoever asks for more than it may cost goes, and then false; `surely` says it all the
    /// same.
    bool Say(Client& client, std::size_t bytes, std::size_t hearers, bool surely = false);
    void Enter(Client& client, Room& room, int ticket);
    void Leave(Client& client);
    void Expel(Wire::PeerId peer, DisconnectCause cause);
    /// What the relay says to a client is the client's to answer for: one who asks for more than it takes goes, and
    /// then false.
    bool Tell(Client& client, Wire::ToClient message);
    /// Whether anyone would hear what the sender says to its room: someone left alone in a room may go on talking.
    static bool Heard(const Client& sender, bool echo);
    /// What one says to its room is its own to answer for: a reader who keeps reading is not let go for what others
    /// send it, so a sender who gives a reader more than it can take goes instead, and then false. Word that one has
    /// left goes whatever it costs the leaver.
    bool TellRoom(const Client& sender, const Wire::Bytes& bytes, Wire::Delivery delivery = Wire::Delivery::Reliable,
                  bool echo = false);

    Wire::Peers& Peers;
    RelayLimits Limits;
    std::unordered_map<Wire::PeerId, Client> Clients;
    Wire::Headcount Present; ///< Of `Clients`.
    Rooms Lobby;
    /// The message being handled, as it came, and whether it is as it would be written.
    struct {
        Wire::ByteView Bytes;
        bool AsItCame = false;
    } Arriving;
    double Now = 0;
    double NextGreetingCheck = 0;
};
