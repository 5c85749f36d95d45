#pragma once

#include "wire-by-hand/HandWritten.h"

#include "platform/multiplayer/wire/Peers.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <thread>

/// How a hostile player reads what the relay sends it.
enum class Reading {
    Never,
    EmptyAcknowledgements, ///< Every 400 ms it acknowledges a message that the relay never sent.
    Slowly,                ///< It acknowledges the oldest message it was sent, four times a second.
    Properly,
    Stingy,  ///< It acknowledges the oldest message it was sent once every 900 ms.
    Batched, ///< It acknowledges all it was sent, but only every 200 ms, or as set.
    /// It falls silent for longer than the relay waits before it takes a peer to be away, then acknowledges the oldest
    /// message it was sent, and a little later the next, which the relay sends again at once to one who is back.
    Flickering,
};

/// What it says once it is in.
enum class Sending {
    Nothing,
    Calls,         ///< A call to its partner every 100 ms, as a game makes them.
    ToItself,      ///< Calls of about 800 bytes that the relay echoes to it, enough to fill what it holds for one.
    Crumbs,        ///< Calls of a few bytes that the relay echoes to it, as many as fill what it holds for one.
    Paced,         ///< Numbered calls of a few bytes that the relay echoes to all in the room, at the top rate, but no
                   ///< more than a few dozen ahead of the last of its own that came back.
    ToPartner,     ///< Calls to its partner at the top rate the relay allows.
    AheadOfTurn,   ///< Leaves one message out, and sends 2,000 of one byte a second after it.
    BeyondWindow,  ///< Messages so far ahead that the library throws them away, and copies of one ahead of its turn.
    OnHandshake,   ///< As many messages of one byte as a datagram takes, ahead of one that never comes, on the
                   ///< datagram that finishes the handshake.
    ConnectsAgain, ///< Its admitted connect, four times every 10 ms.
    RoomRequests,  ///< Rooms of its own, one after another, at the top rate.
    Fanout,        ///< In a room of eight, calls of about 800 bytes that come back to all, at the top rate.
    Pulses,        ///< The smallest calls that come back to it, 150 at once on a beat that all of its kind share.
    TooLarge,      ///< Once in, one message longer than the relay takes, in one datagram, so that it is sent away.
};

/// How it shakes hands.
enum class Shaking {
    Finishes,
    Holds,    ///< Echoes its cookie, and every half second again, with an acknowledgement of something never sent.
    Renews,   ///< Begins its handshake anew every 0.2 s and never finishes one.
    NewPorts, ///< Begins anew from a new port as soon as the relay takes it up, or 20 ms after asking if it does not.
    Slowly,   ///< Finishes its handshake a while after the relay began it, as over a long line, and hangs up once
              ///< welcomed.
    Clean,    ///< Holds its place unfinished for a while, then hangs up and begins anew at once, so that none of its
              ///< handshakes ever runs out of time or is taken from it.
    Feigns,   ///< Never finishes, but every 50 ms acknowledges something never sent and then the relay's begun
              ///< connection, in one datagram, as if it had finished.
};

struct Conduct {
    Reading Reads = Reading::Properly;
    Sending Sends = Sending::Calls;
    Shaking Shakes = Shaking::Finishes;
    bool Alone = false; ///< In a room of its own, which nobody else joins.

    bool BreaksNoRule() const {
        return Reads == Reading::Properly && (Sends == Sending::Nothing || Sends == Sending::Calls) &&
               Shakes == Shaking::Finishes;
    }
};

/// Players who write their datagrams by hand, so that each may break any rule of the wire, from many loopback addresses
/// of many /24s. Those who are let go, or whose handshake fails, begin again a second later. Adjacent players share a
/// room where their conduct lets them. They run on threads of their own.
class HostilePlayers {
public:
    struct Layout {
        std::uint32_t FirstNetwork = 0; ///< The first of their /24s; the others follow.
        int PerAddress = 4;
        int AddressesPerNetwork = 4;
        /// Where set, all call from this one address instead, each group of `PerAddress` from a port of its own.
        std::optional<std::uint32_t> OneHost;
    };
    using Draw = std::function<Conduct(int number, std::minstd_rand& chance)>;

    struct Tally {
        std::atomic<long> Welcomed = 0; ///< Handshakes that the relay began.
        std::atomic<long> Finished = 0; ///< Handshakes that they finished.
        std::atomic<long> Matched = 0;  ///< Times a partner came into the room.
        /// Players whom the relay let go, by how they read.
        std::array<std::atomic<long>, 7> LetGo{};
        /// Of them, those who broke no rule: who read properly, and send nothing or a game's calls.
        std::atomic<long> ReadersLetGo = 0;
        /// Of those, the ones let go for calls that a slow partner could not take, which the rule allows.
        std::atomic<long> ReadersLetGoAsSenders = 0;
        std::atomic<long> ToThem = 0;      ///< Bytes from the relay, with their UDP and IP headers.
        std::atomic<long> FromThem = 0;    ///< Bytes to the relay, so.
        std::atomic<long> SlowAsked = 0;   ///< Handshakes that those who shake hands slowly began.
        std::atomic<long> SlowBegun = 0;   ///< Of them, those that the relay took up.
        std::atomic<long> SlowWelcome = 0; ///< And those that ended with the relay's welcome.
    };

    /// Throws when the addresses cannot be had.
    HostilePlayers(Wire::Address relay, int count, Layout layout, Draw draw);
    HostilePlayers(const HostilePlayers&) = delete;
    ~HostilePlayers();

    const Tally& Totals() const { return Counts; }
    /// Until no handshake has been finished for a second, or for 30 s at most, so that the honest players come to a
    /// relay already attacked.
    void AwaitSettled() const;
    /// The addresses of their /24s that none of them uses, for a neighbour to call from.
    std::vector<std::uint32_t> Neighbours() const;
    /// Each that is in says farewell.
    void Stop();

private:
    class Worker;

    Tally Counts;
    std::vector<std::unique_ptr<Worker>> Workers;
    Layout Where;
    int Networks = 0;
};

/// The conduct named on the command line, for all.
HostilePlayers::Draw Always(Conduct conduct);
/// Every other player of this conduct, and a partner who reads and calls as a game does beside each.
HostilePlayers::Draw WithPartners(Conduct conduct);
/// How long those who shake hands slowly take to finish.
void SetSlowHandshake(std::chrono::milliseconds time);
/// Whether those who shake hands slowly echo their cookie every 10 ms while the relay turns them away, and begin anew
/// as soon as they are welcomed.
void SetEagerChurn(bool eager);
/// What those who shake hands cleanly send as they hang up.
enum class CleanEnd {
    Farewell,
    Feigned,  ///< An acknowledgement of something never sent and then of the relay's begun connection, then a farewell.
    Finished, ///< The acknowledgement of the relay's begun connection, then a farewell.
};
/// How long those who shake hands cleanly hold each place before they hang up, and how; whether each is alone in its
/// /24, and echoes its cookie every 10 ms while it is not taken up.
void SetCleanHold(std::chrono::milliseconds time, CleanEnd end, bool alone);
/// How often those who read in batches acknowledge what they were sent.
void SetBatchEvery(std::chrono::milliseconds time);
/// How often those who send in pulses send.
void SetPulseEvery(std::chrono::milliseconds time);
/// How many calls a second those who send paced calls send, how many share a room, and how many datagrams a second
/// of no message they send beside them.
void SetPacedRate(int perSecond, int room, int chatter);
/// How many commands each such datagram carries: acknowledgements of messages never sent, or copies of the first
/// message the player sent, and whether those acknowledgements ask to be acknowledged themselves.
void SetChatter(int commands, bool copies, bool flagged);
/// The handshakes of `Shaking::Feigns` acknowledge only what was never sent, twice.
void SetFeignedPlain(bool plain);
/// Each player's own draw of all the ways there are.
HostilePlayers::Draw AnyConduct();
