/*
 * Runs the client's side of a match from one subscription to the main thread's poll. A poll drains
 * the link and shows each message to `Standing`; what that accepts becomes events or goes on to
 * `NetworkObjects`. Requests go the other way, out through `Link`, while `Standing` records which
 * answer is awaited. `Standing` is welcomed, joining or in a room only while `Link` exists, so the
 * methods test the first before they use the second.
 */
#include "platform/multiplayer/Multiplayer.h"

#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "platform/multiplayer/NetworkObjects.h"
#include "platform/multiplayer/RelayLink.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace {

constexpr double StreamInterval = 0.1;

std::unique_ptr<RelayLink> Link;
Session Standing;
std::string PlayerName;
double NextStream = 0;
bool JustLeft = false;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// Headless frames run as fast as they go, but the relay and the opponent live in real time.
void KeepPaceWithRealTime() {
    static std::chrono::steady_clock::time_point lastFrame;
    const bool waitsForOthers = !Standing.IsWelcomed() || Standing.IsJoining() || Standing.Room();
    if (!Application::IsHeadless() || !waitsForOthers)
        return;
    // At speed 2, a frame with a delta of 0.02 s takes at least 0.01 s of real time. A speed of
    // zero or less turns the waiting off.
    if (const double speed = Config::Number("multiplayer.headlessSpeed"); speed > 0)
        std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(Time::UnscaledDelta() / speed));
    lastFrame = std::chrono::steady_clock::now();
}

bool CanAskForRoom() {
    if (Standing.IsWelcomed() && !Standing.Room())
        return true;
    Console::Error("A room can be joined or created only while connected and not in one.");
    return false;
}

} // namespace

double Multiplayer::Patience() {
    return std::clamp<double>(Config::Number("multiplayer.timeoutSeconds"), 0, Wire::MaxPatienceSeconds);
}

void Multiplayer::SetPlayerName(std::string name) {
    PlayerName = std::move(name);
    // Before the welcome the name is only stored, and `Announce` sends it once the welcome comes.
    if (IsConnected())
        Link->Send(Wire::Rename{PlayerName});
}

void Multiplayer::Connect(std::string_view region, std::string gameVersion) {
    if (Link)
        return;
    const std::string settings = fmt::format("multiplayer.regions.{}.", region);
    const double patience = Patience();
    // A bad address raises no event here. The link notes its own end and the next poll reports it,
    // after the caller has returned.
    Link = std::make_unique<RelayLink>(
        Config::Text(settings + "host"), Config::Int(settings + "port"),
        Wire::Hello{std::move(gameVersion), PlayerName, std::clamp(BackgroundTimeout, 1, Wire::MaxPatienceSeconds)},
        std::chrono::milliseconds(int(patience * 1000)));
    NextStream = 0;
    MainThread::OnPoll.Subscribe(&Multiplayer::Poll);
}

void Multiplayer::Disconnect() {
    MainThread::OnPoll.Unsubscribe(&Multiplayer::Poll);
    Link.reset();
    // The room is forgotten before the objects go, so whatever their destruction runs finds no
    // room and sends nothing through the empty `Link`.
    Standing.End();
    // Drops an `OnLeftRoom` that is still waiting for the next poll.
    JustLeft = false;
    NetworkObjects::RemoveAll();
}

bool Multiplayer::IsConnected() {
    return Standing.IsWelcomed();
}

void Multiplayer::JoinRandomRoom(RoomProperties expected, int maxPlayers) {
    if (CanAskForRoom())
        Link->Send(Wire::JoinRandom{Standing.BeginJoin(), std::move(expected), maxPlayers});
}

void Multiplayer::CreateRoom(RoomOptions options) {
    if (CanAskForRoom())
        Link->Send(Wire::CreateRoom{Standing.BeginJoin(), std::move(options)});
}

void Multiplayer::CloseRoom() {
    SendToRoom(Wire::CloseRoom{});
}

void Multiplayer::LeaveRoom() {
    if (!InRoom() && !Standing.IsJoining())
        return;
    // Leaving a room, asking for another and cancelling that within one frame calls this twice.
    // The second call is not in a room, and must not wipe out the event owed for the first. A
    // cancelled join alone owes none.
    JustLeft = JustLeft || InRoom();
    // Sent directly, since `SendToRoom` would drop it while a join is still awaited.
    Link->Send(Wire::LeaveRoom{});
    Standing.Leave();
    NetworkObjects::RemoveAll();
}

const NetRoom* Multiplayer::Room() {
    return Standing.Room();
}

bool Multiplayer::IsMasterClient() {
    // With players 3, 5 and 8 the master is 3; when 3 leaves, 5 moves to the front and takes over
    // without any message about it.
    return InRoom() && Room()->Players.front().ActorId == ActorId();
}

int Multiplayer::ActorId() {
    return Standing.ActorId();
}

std::vector<NetPlayer> Multiplayer::OtherPlayers() {
    std::vector<NetPlayer> others = InRoom() ? Room()->Players : std::vector<NetPlayer>();
    std::erase_if(others, [](const NetPlayer& player) { return player.ActorId == ActorId(); });
    return others;
}

void Multiplayer::SendToRoom(Wire::ToRelay message) {
    if (InRoom())
        Link->Send(std::move(message));
}

void Multiplayer::Poll() {
    if (std::exchange(JustLeft, false))
        OnLeftRoom.Fire();
    // A handler of `OnLeftRoom` may have disconnected.
    if (!Link)
        return;
    KeepPaceWithRealTime();

    // Any handler may hang up.
    for (const Wire::ToClient& message : Link->Poll())
        if (Link && Standing.Accept(message))
            Announce(message);

    // Looked at after the messages, so that those which arrived just before the end are still
    // announced. This is a copy, because `Disconnect` destroys the link that holds the original.
    if (const std::optional<RelayLink::Ending> ending = Link ? Link->Ended() : std::nullopt) {
        // Done before the events, so that a handler already sees the cleared state and can connect
        // again at once.
        Disconnect();
        if (!ending->Reached)
            return OnFailedToConnect.Fire(ending->Cause);
        OnConnectionFailed.Fire(ending->Cause);
        return OnDisconnected.Fire();
    }

    if (InRoom() && Time::UnscaledNow() >= NextStream) {
        // Due at 5.00 and reached at 5.02, the next is due at 5.10, so small delays do not lower
        // the rate. Reached only at 5.30, it is due at 5.35: missed streams are not made up for in
        // a burst.
        NextStream = std::max(NextStream + StreamInterval, Time::UnscaledNow() + StreamInterval / 2);
        NetworkObjects::SendStreams();
    }
}

// The last case is generic and takes calls, spawns, despawns and streams. Overload resolution
// prefers the exact cases above it, so a new kind of message without a case of its own would also
// land there.
void Multiplayer::Announce(const Wire::ToClient& message) {
    std::visit(Overloaded{
                   [](const Wire::Welcome&) {
                       // The name may have changed since the greeting was written.
                       Link->Send(Wire::Rename{PlayerName});
                       OnConnected.Fire();
                   },
                   [](const Wire::Joined& joined) {
                       if (joined.Created)
                           OnCreatedRoom.Fire();
                       // A handler of `OnCreatedRoom` may have left the room again.
                       if (InRoom())
                           OnJoinedRoom.Fire();
                   },
                   [](const Wire::JoinFailed&) { OnRandomJoinFailed.Fire(); },
                   [](const Wire::PlayerEntered& entered) { OnPlayerEntered.Fire(entered.Who); },
                   [](const Wire::PlayerLeft& left) {
                       // The session has already struck the player off, and the objects go before
                       // the event, so its handlers find neither.
                       NetworkObjects::RemoveOwnedBy(left.ActorId);
                       OnPlayerLeft.Fire(left.ActorId);
                   },
                   [](const Wire::Stamped<Wire::Rename>&) {},
                   [](const auto& stamped) {
                       // The session accepts these messages only from players in the room, so the
                       // search succeeds. The player is copied because a handler may leave the
                       // room and destroy the list.
                       const NetPlayer sender = *Room()->FindPlayer(stamped.Sender);
                       NetworkObjects::Receive(sender, stamped.Body);
                   },
               },
               message);
}
