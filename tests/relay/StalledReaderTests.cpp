#include "platform/multiplayer/wire/Transport.h"
#include "support/HostileLine.h"
#include "support/RelayProcess.h"
#include "support/UdpForwarder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// A player on a socket of its own, who is read only when the test polls it.
class Player final : PeerListener {
public:
    /// With all the patience there is, only what it holds can make the relay let it go within a test.
    Player(int port, int match, int patience = MaxPatienceSeconds, int seats = 2,
           std::optional<std::uint32_t> from = {})
        : Socket(Transport::Open(1, from)), Match(match), Patience(patience), Seats(seats) {
        Peer = Socket->Connect({Loopback, port});
    }

    void Poll() { Socket->Poll(*this); }
    void Send(ToRelay message, Delivery delivery = Delivery::Reliable) {
        Socket->Send(Peer, Encode(std::move(message)), delivery);
        Socket->Flush();
    }
    /// Says goodbye.
    void HangUp() {
        Socket->Disconnect(Peer, DisconnectCause::Closed);
        Socket->Flush();
    }
    /// Whether the relay has acknowledged all it sent.
    bool Delivered() const { return Socket->HeldBytes() == 0; }

    int Actor = 0;
    int Present = 0; ///< In its room, itself too.
    bool PartnerLeft = false;
    bool Dropped = false;
    DisconnectCause Cause{};
    int Calls = 0;
    std::size_t CallCost = 0;   ///< Of the calls that came, as its account counted them while the relay held them.
    std::map<int, int> CallsBy; ///< By the sender's actor id.
    bool InOrder = true;        ///< Each sender's calls came in the order of their serials.

private:
    void OnConnect(PeerId, Address, int) override {
        Send(Hello{"M26.0", "Player", Patience});
        Send(JoinRandom{1, {{"a", Match}}, Seats});
    }
    void OnMessage(PeerId, ByteView bytes) override {
        const ToClient message = DecodeToClient(bytes).value();
        if (std::holds_alternative<JoinFailed>(message))
            Send(CreateRoom{1, {Seats, {{"a", Match}}, {"a"}}});
        if (const auto* joined = std::get_if<Joined>(&message)) {
            Actor = joined->Players.back().ActorId;
            Present = int(joined->Players.size());
        }
        Present += std::holds_alternative<PlayerEntered>(message);
        if (std::holds_alternative<PlayerLeft>(message)) {
            PartnerLeft = true;
            --Present;
        }
        if (const auto* call = std::get_if<Stamped<Call>>(&message)) {
            InOrder &= call->Body.View.Serial == ++CallsBy[call->Sender];
            CallCost += Outbox::Cost(bytes.size());
            ++Calls;
        }
    }
    void OnDisconnect(PeerId, DisconnectCause cause) override {
        Dropped = true;
        Cause = cause;
    }

    std::unique_ptr<Transport> Socket;
    PeerId Peer = 0;
    int Match;
    int Patience;
    int Seats;
};

std::string LongestText() {
    std::string text;
    for (std::size_t count = 0; count < MaxTextCharacters; ++count)
        text += "\u20ac";
    return text;
}

/// About 800 bytes.
Call BulkyCall(int serial = 1) {
    return Call{{0, serial}, "Bulky", Values(MaxValues, LongestText())};
}

/// What a call costs its receiver's account.
std::size_t CostOf(const Call& call) {
    return Outbox::Cost(Encode(Stamped<Call>{1, call}).size());
}

/// The longest that there is, about 900 bytes.
Call LargestCall(int serial) {
    return Call{{0, serial}, LongestText(), Values(MaxValues, LongestText())};
}

/// A call as a game makes them, a few bytes.
Call Step(int serial) {
    return Call{{0, serial}, "Step", {}};
}

/// Polls them until each has `count` in its room, itself too.
void Gather(const std::vector<Player*>& players, int count) {
    for (const Clock::time_point end = Clock::now() + 5s; Clock::now() < end;) {
        for (Player* player : players)
            player->Poll();
        if (std::ranges::all_of(players, [&](const Player* player) { return player->Present == count; }))
            return;
        std::this_thread::sleep_for(1ms);
    }
    FAIL() << "not in their rooms";
}

void PairUp(const std::vector<Player*>& players) {
    Gather(players, 2);
}

/// How the one that a sender fills reads, beside a pair in which the same is sent to one who reads throughout.
struct Reading {
    const char* Name;
    int PatienceSeconds;
    /// When it stops reading, and for how long.
    Clock::duration PauseAt;
    Clock::duration Pause;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.Name;
}

class FilledWhileNotReading : public testing::TestWithParam<Reading> {};

INSTANTIATE_TEST_SUITE_P(Readers, FilledWhileNotReading,
                         testing::Values(Reading{"never reads", MaxPatienceSeconds, 0s, 1h},
                                         Reading{"pauses for 1.5 s", 10, 500ms, 1500ms}));

TEST_P(FilledWhileNotReading, ItsSenderGoesOnceItHoldsItsShareWhileItKeepsItsPlaceAndOneWhoReadsTakesTheSame) {
    const Reading& reading = GetParam();
    RelayProcess relay;
    Player filler(relay.Port(), 1), filled(relay.Port(), 1, reading.PatienceSeconds);
    Player readersPartner(relay.Port(), 2), reader(relay.Port(), 2);
    PairUp({&filler, &filled, &readersPartner, &reader});

    // Fifty calls a second of 800 bytes: the relay holds at most 64 KiB for a player, who takes 40 KB a second, so a
    // share is sent in under two seconds.
    const Clock::time_point start = Clock::now();
    Clock::duration fillerLasted{};
    int sent = 0;
    for (int tick = 0; Clock::now() - start < 4s; ++tick) {
        if (!filler.Dropped) {
            filler.Send(BulkyCall(++sent));
            fillerLasted = Clock::now() - start;
        }
        readersPartner.Send(BulkyCall(tick + 1));
        // It keeps sending, so it is never silent.
        filled.Send(Stream{1}, Delivery::Droppable);
        for (const Clock::time_point next = start + tick * 20ms; Clock::now() < next;) {
            for (Player* player : {&filler, &readersPartner, &reader})
                player->Poll();
            const Clock::duration since = Clock::now() - start;
            if (since < reading.PauseAt || since >= reading.PauseAt + reading.Pause)
                filled.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    // What the filler sent before it went arrives once the pause is over.
    for (const Clock::time_point end = Clock::now() + 2s; Clock::now() < end;) {
        filled.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(filler.Dropped && filler.Cause == DisconnectCause::TooManyMessages);
    EXPECT_LT(fillerLasted, 3s);
    EXPECT_FALSE(filled.Dropped);
    EXPECT_TRUE(filled.InOrder);
    if (reading.Pause < 1h) {
        EXPECT_TRUE(filled.PartnerLeft);
        EXPECT_GE(filled.Calls * CostOf(BulkyCall()), Transport::ShareBytes - CostOf(BulkyCall())) << filled.Calls;
    }
    EXPECT_FALSE(readersPartner.PartnerLeft || reader.Dropped || readersPartner.Dropped);
    EXPECT_TRUE(reader.InOrder);
}

/// How one who asked for all the patience there is sits on what its partner sends it.
struct Sitting {
    const char* Name;
    /// It reads once, and so frees what the library has in flight for it, each time this has passed.
    Clock::duration ReadEvery;
};

void PrintTo(const Sitting& sitting, std::ostream* out) {
    *out << sitting.Name;
}

class SitsOnItsShare : public testing::TestWithParam<Sitting> {};

INSTANTIATE_TEST_SUITE_P(Sitters, SitsOnItsShare,
                         testing::Values(Sitting{"never reads", 1h},
                                         Sitting{"reads a little just before each pause would end", 9s}));

TEST_P(SitsOnItsShare, ForLongerThanAPauseItGoesItselfHoweverMuchPatienceItAskedAndItsPartnerStays) {
    const Sitting& sitting = GetParam();
    RelayProcess relay;
    Player sender(relay.Port(), 1), sitter(relay.Port(), 1, MaxPatienceSeconds);
    PairUp({&sender, &sitter});

    // Five calls a second of 800 bytes, under a share in a pause, fill its share only after the longest pause, so it
    // answers for them itself.
    const Clock::time_point start = Clock::now();
    Clock::time_point lastRead = start;
    Clock::duration sitterLasted{};
    int reads = 0;
    for (int serial = 1; Clock::now() - start < 25s && !sender.PartnerLeft && !sender.Dropped; ++serial) {
        sender.Send(BulkyCall(serial));
        // It keeps sending, so it is never silent.
        sitter.Send(Stream{1}, Delivery::Droppable);
        if (Clock::now() - lastRead >= sitting.ReadEvery) {
            sitter.Poll();
            lastRead = Clock::now();
            ++reads;
        }
        for (const Clock::time_point next = start + serial * 200ms; Clock::now() < next;) {
            sender.Poll();
            std::this_thread::sleep_for(1ms);
        }
        if (!sender.PartnerLeft)
            sitterLasted = Clock::now() - start;
    }
    EXPECT_FALSE(sender.Dropped);
    EXPECT_TRUE(sender.PartnerLeft);
    // Each read frees at most what the library had in flight.
    const Clock::duration filled =
        (Transport::ShareBytes + reads * Outbox::LibraryShareBytes) / CostOf(BulkyCall()) * 200ms;
    EXPECT_GT(sitterLasted, std::min<Clock::duration>(filled, Transport::HoldingPause));
    EXPECT_LT(sitterLasted, filled + 2s);
}

TEST(StalledReader, OneWhoKeepsReadingIsNeverLetGoForABurstSentToIt) {
    struct Burst {
        int Calls;
        std::chrono::milliseconds Polling;
    };
    // Those that fit its share all arrive; those beyond twice its share, sent faster than any reader acknowledges,
    // cost their sender its place.
    const std::vector<Burst> bursts{{40, 16ms},   {40, 33ms},   {300, 16ms},  {300, 33ms},
                                    {1000, 16ms}, {1000, 33ms}, {2000, 16ms}, {2000, 33ms}};
    const std::size_t cost = CostOf(LargestCall(1000));
    RelayProcess relay;
    for (const Burst& burst : bursts) {
        const std::string name = fmt::format("{} calls, read every {} ms", burst.Calls, burst.Polling.count());
        const bool fits = burst.Calls * cost <= Transport::ShareBytes;
        ASSERT_TRUE(fits || burst.Calls * cost > 2 * Transport::ShareBytes) << name;
        const int match = burst.Calls + int(burst.Polling.count());
        Player sender(relay.Port(), match), reader(relay.Port(), match);
        PairUp({&sender, &reader});
        for (int serial = 1; serial <= burst.Calls; ++serial)
            sender.Send(LargestCall(serial));

        Clock::time_point settled = Clock::now() + 30s;
        for (Clock::time_point nextRead = Clock::now(); !reader.Dropped && Clock::now() < settled;) {
            sender.Poll();
            if (Clock::now() >= nextRead) {
                reader.Poll();
                nextRead += burst.Polling;
            }
            // A second more shows that the reader is not let go a little later.
            if (reader.Calls == burst.Calls || reader.PartnerLeft)
                settled = std::min(settled, Clock::now() + 1s);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(reader.Dropped) << name;
        EXPECT_TRUE(reader.InOrder) << name;
        if (fits) {
            EXPECT_EQ(reader.Calls, burst.Calls) << name;
            EXPECT_FALSE(sender.Dropped || reader.PartnerLeft) << name;
        } else {
            EXPECT_TRUE(sender.Dropped && sender.Cause == DisconnectCause::TooManyMessages) << name;
            EXPECT_TRUE(reader.PartnerLeft) << name;
            // At least its share arrived before the sender went.
            EXPECT_GE(reader.Calls * cost, Transport::ShareBytes - cost) << name << ": " << reader.Calls;
        }
    }
}

// A reader on a long line always has something of a sender's in flight that it has yet to acknowledge, if the sender
// calls oftener than the line's round trip. What the sender may send it is timed from the oldest of its calls still
// held, not from when it first began to hold anything, so a burst beyond the reader's share after a long trickle costs
// the sender its place, not the reader who has read throughout.
TEST(StalledReader, OneWhoKeepsReadingIsNeverLetGoForABurstFromOneWhoHasAlwaysHeldSomethingForIt) {
    RelayProcess relay;
    UdpForwarder line(relay.Port());
    line.Delay(20ms);
    Player sender(relay.Port(), 1), reader(line.Port(), 1);
    PairUp({&sender, &reader});
    const auto read = [&](Clock::duration lasting, const std::function<void()>& each) {
        for (const Clock::time_point end = Clock::now() + lasting; !reader.Dropped && Clock::now() < end;) {
            sender.Poll();
            reader.Poll();
            each();
            std::this_thread::sleep_for(1ms);
        }
    };
    int serial = 0;
    read(12s, [&, nextCall = Clock::now()]() mutable {
        if (Clock::now() >= nextCall) {
            sender.Send(Step(++serial));
            nextCall += 10ms;
        }
    });
    // More than the share, and less than what a share in a pause would allow over all the trickle.
    const int burst = int(Transport::ShareBytes * 5 / 4 / CostOf(LargestCall(serial)));
    for (int call = 0; call < burst; ++call)
        sender.Send(LargestCall(++serial));
    read(3s, [] {});

    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_TRUE(sender.Dropped && sender.Cause == DisconnectCause::TooManyMessages)
        << int(sender.Cause) << ", " << reader.Calls << " of " << serial << " calls, " << burst << " at once";
    EXPECT_TRUE(reader.InOrder);
}

// The relay gives the library only a little of what it holds for a peer at a time, so a reader on a long line frees
// at most that much a round trip, however fast it reads: one who keeps it full just within its share must not make it
// seem not to read. With a patience of a few round trips, the reader could never free all it holds within it. What it
// is sent within the round trip is held besides, until its acknowledgement comes.
TEST(StalledReader, OneWhoReadsAllItIsSentOverALongLineKeepsItsPlaceThoughASenderKeepsItFullWithinItsShare) {
    RelayProcess relay;
    UdpForwarder line(relay.Port());
    line.Delay(250ms);
    Player sender(relay.Port(), 1), reader(line.Port(), 1, 2);
    PairUp({&sender, &reader});
    const int full = int(Transport::ShareBytes * 3 / 4 / CostOf(BulkyCall()));
    int serial = 0;
    for (const Clock::time_point end = Clock::now() + 8s; !reader.Dropped && Clock::now() < end;) {
        for (; serial < reader.Calls + full; sender.Send(BulkyCall(++serial))) {
        }
        sender.Poll();
        reader.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause) << ", after " << reader.Calls << " calls";
    EXPECT_FALSE(sender.Dropped) << "cause " << int(sender.Cause);
    EXPECT_GT(reader.Calls, full);
    EXPECT_TRUE(reader.InOrder);
}

/// Calls every 100 ms, as a game makes them, while the partner reads; with a pause of its own reading if asked.
void CallAndRead(Player& caller, Player& partner, Clock::duration lasting, std::function<bool()> done = {},
                 std::optional<Clock::duration> pauseAt = {}) {
    const Clock::time_point start = Clock::now();
    int serial = 0;
    for (Clock::time_point next = start; Clock::now() - start < lasting && !(done && done());) {
        if (Clock::now() >= next) {
            caller.Send(Step(++serial));
            next += 100ms;
        }
        caller.Poll();
        const Clock::duration since = Clock::now() - start;
        if (!pauseAt || since < *pauseAt || since > *pauseAt + 1500ms)
            partner.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

/// Calls that the cheat has the relay echo to itself first, and how often one real acknowledgement of its gets through.
class AcknowledgesNothingReal : public testing::TestWithParam<std::tuple<int, int>> {};

// Without a fill, and with one that holds nearly its share, as the relay's echo of its own calls; acknowledging
// nothing real, or one message in each 0.9 s.
INSTANTIATE_TEST_SUITE_P(Fills, AcknowledgesNothingReal,
                         testing::Combine(testing::Values(0, 65), testing::Values(0, 900)));

TEST_P(AcknowledgesNothingReal, IsLetGoWithinItsPatienceWhileItsPartnerStaysAndGetsEveryCall) {
    RelayProcess relay;
    const auto [fill, readOneEveryMs] = GetParam();
    HostileLine line(relay.Port(), {.ReadNothing = true, .ReadOneEvery = std::chrono::milliseconds(readOneEveryMs)});
    constexpr int patience = 10;
    Player partner(relay.Port(), 1, patience), cheat(line.Port(), 1, patience);
    PairUp({&partner, &cheat});
    ASSERT_FALSE(HasFailure());
    ASSERT_LT(fill * CostOf(BulkyCall()), Transport::ShareBytes);
    for (int serial = 1; serial <= fill; ++serial) {
        Call call = BulkyCall(serial);
        call.Echo = true;
        cheat.Send(std::move(call));
    }
    // The cheat's own transport takes what comes, as a reader would; only the relay hears nothing of it.
    const Clock::time_point start = Clock::now();
    CallAndRead(partner, cheat, std::chrono::seconds(patience + 6), [&] { return cheat.Dropped || partner.Dropped; });
    const Clock::duration lasted = Clock::now() - start;
    // Give word of its leaving time to come.
    CallAndRead(partner, cheat, 500ms);

    EXPECT_TRUE(cheat.Dropped);
    // Its first real acknowledgement frees enough while little is held, so its patience may start only then. Beyond
    // the patience, noticing a return may take the keep-alive interval, a retry and two round trips, 1.5 s at most,
    // and the relay looks ten times a second; a second more is for the farewell's way on a busy machine. A cheat that
    // counted as reading would stay for the whole of the calling.
    EXPECT_LT(lasted, std::chrono::seconds(patience) + std::chrono::milliseconds(readOneEveryMs) + 1600ms + 1s);
    EXPECT_FALSE(partner.Dropped);
    EXPECT_TRUE(partner.PartnerLeft);
    EXPECT_EQ(partner.Calls, fill);
    EXPECT_TRUE(partner.InOrder);
}

// A cheat with all the patience there is fills itself, by its own echoes, to nearly its share, and then frees one
// call in each 0.3 s: slowly, but fast enough for its patience, so it counts as reading. Its partner's calls, a few
// more than it frees, then tip it over its share, but what fills it is its own.
TEST(StingyReader, WhoFillsItselfGoesItselfRatherThanThePartnerWhoseCallTipsItOver) {
    RelayProcess relay;
    HostileLine line(relay.Port(), {.ReadNothing = true, .ReadOneEvery = 300ms});
    Player partner(relay.Port(), 1, 10), cheat(line.Port(), 1);
    PairUp({&partner, &cheat});
    ASSERT_FALSE(HasFailure());
    const std::size_t cost = CostOf(BulkyCall());
    int fill = 0;
    for (; (fill + 4) * cost < Transport::ShareBytes; ++fill) {
        Call call = BulkyCall(fill + 1);
        call.Echo = true;
        cheat.Send(std::move(call));
    }

    const Clock::time_point start = Clock::now();
    int calls = 0;
    for (Clock::time_point next = start; Clock::now() - start < 10s && !cheat.Dropped && !partner.Dropped;) {
        if (Clock::now() >= next) {
            partner.Send(BulkyCall(++calls));
            next += 150ms;
        }
        partner.Poll();
        cheat.Poll();
        std::this_thread::sleep_for(2ms);
    }
    CallAndRead(partner, cheat, 500ms);

    EXPECT_TRUE(cheat.Dropped);
    EXPECT_EQ(cheat.Cause, DisconnectCause::TooManyMessages);
    EXPECT_FALSE(partner.Dropped) << "after " << calls << " calls";
    EXPECT_TRUE(partner.PartnerLeft);
    EXPECT_EQ(partner.Calls, fill);
    EXPECT_TRUE(partner.InOrder);
}

/// A room of eight: a reader, its partner, who calls every 100 ms as a game does, and others, each from a /24 of its
/// own. The reader makes the room, and the others join it.
class RoomOfEight {
public:
    RoomOfEight(int port, int readerPatience, int others) {
        for (int player = 0; player < 2 + others; ++player) {
            Players.push_back(std::make_unique<Player>(port, 1, player == 0 ? readerPatience : MaxPatienceSeconds,
                                                       MaxRoomSize, Loopback + (std::uint32_t(player) << 16)));
            if (player == 0)
                Gather({Players.front().get()}, 1);
        }
        std::vector<Player*> everyone;
        for (const auto& player : Players)
            everyone.push_back(player.get());
        Gather(everyone, 2 + others);
        NextCall = Clock::now();
    }

    Player& Reader() { return *Players[0]; }
    Player& Partner() { return *Players[1]; }
    Player& Other(int other) { return *Players[2 + other]; }
    /// The reader reads the partner's calls for a second and then stops reading. When it stopped.
    Clock::time_point Pause() {
        For(1s);
        Paused = true;
        return Clock::now();
    }
    void Resume() { Paused = false; }
    void StopCalling() { Calling = false; }
    /// Polls all but a reader who pauses until `done`, or for at most `most`.
    void Until(const std::function<bool()>& done, Clock::duration most) {
        for (const Clock::time_point end = Clock::now() + most; !done() && Clock::now() < end;) {
            if (Calling && Clock::now() >= NextCall) {
                Partner().Send(Step(++Calls));
                NextCall += 100ms;
            }
            for (std::size_t player = Paused ? 1 : 0; player < Players.size(); ++player)
                Players[player]->Poll();
            std::this_thread::sleep_for(1ms);
        }
    }
    void For(Clock::duration lasting) {
        Until([] { return false; }, lasting);
    }
    /// Has the player send `calls` bulky calls, and then, if asked, hang up once the relay has them all.
    void Fill(Player& filler, int calls, bool hangUp = false) {
        for (int serial = 1; serial <= calls; ++serial)
            filler.Send(BulkyCall(serial));
        if (!hangUp)
            return;
        Until([&] { return filler.Delivered(); }, 1s);
        filler.HangUp();
    }

    int Calls = 0; ///< The partner's.

private:
    std::vector<std::unique_ptr<Player>> Players;
    bool Calling = true;
    bool Paused = false;
    Clock::time_point NextCall;
};

/// A relay, and a room of eight on it: an honest reader, of 10 s of patience unless asked, its partner and `others`.
struct RoomOnARelay {
    explicit RoomOnARelay(int others, int readerPatience = 10) : Room(Relay.Port(), readerPatience, others) {}

    RelayProcess Relay;
    RoomOfEight Room;
    Player& Reader = Room.Reader();
    Player& Partner = Room.Partner();
};

// A reader pauses nearly as long as a pause may last, beside its partner. Late in the pause hostile players each send
// it a little less than the partner has meanwhile: together they fill it, and the partner has caused most of what it
// holds, yet far less than a share in a pause. Its partner would otherwise answer for them; those who sent at once so
// late do, and the reader, who reads again in time, stays.
TEST(StalledReader, APartnerWhoCausedMostOfWhatFillsAPausingReaderStaysWhenItSentLessThanAShareInAPause) {
    constexpr int hostiles = 4;
    const std::size_t step = CostOf(Step(1)), bulky = CostOf(BulkyCall());
    // What each hostile player sends once the partner has made `calls` calls into the pause: two of them less.
    const auto each = [&](int calls) { return int((calls - 2) * step / bulky); };
    int calls = 2;
    while (calls * step + hostiles * each(calls) * bulky <= Transport::ShareBytes + bulky)
        ++calls;
    ASSERT_LT(calls * 100ms + 1s, Transport::HoldingPause);

    RoomOnARelay at(hostiles, MaxPatienceSeconds);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    const Clock::time_point pauseAt = room.Pause();
    const int before = room.Calls;
    room.Until([&] { return room.Calls - before >= calls; }, Transport::HoldingPause);
    for (int hostile = 0; hostile < hostiles; ++hostile)
        for (int serial = 1; serial <= each(calls); ++serial)
            room.Other(hostile).Send(BulkyCall(serial));
    // It reads again just short of the longest pause, or once one of them has gone.
    room.Until([&] { return partner.PartnerLeft || partner.Dropped; },
               pauseAt + Transport::HoldingPause - 500ms - Clock::now());
    room.Resume();
    room.Until([&] { return room.Reader().Dropped; }, 2s);

    EXPECT_FALSE(partner.Dropped) << "cause " << int(partner.Cause);
    int answered = 0;
    for (int hostile = 0; hostile < hostiles; ++hostile)
        answered += room.Other(hostile).Dropped && room.Other(hostile).Cause == DisconnectCause::TooManyMessages;
    EXPECT_GT(answered, 0);
    EXPECT_FALSE(room.Reader().Dropped) << "cause " << int(room.Reader().Cause);
}

// An honest reader pauses, and others fill it beyond its share: one fills it and hangs up, another sends as much. As it
// reads again it calls and hears its own call back, as a game does at a match's start. That is not filling itself, and
// it keeps its place.
TEST(StalledReader, AReaderWhoHearsItsOwnCallAsItReadsAgainKeepsItsPlaceThoughOthersFilledIt) {
    const int filling = int(Transport::ShareBytes / CostOf(BulkyCall())) + 2;
    RoomOnARelay at(2);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    const Clock::time_point pauseAt = room.Pause();
    room.Fill(room.Other(0), filling, true);
    room.Fill(room.Other(1), filling);
    room.For(pauseAt + 1500ms - Clock::now());
    reader.Send(Call{{0, 1}, "Step", {}, true});
    room.Resume();
    room.Until([&] { return reader.CallsBy[reader.Actor] == 1 || reader.Dropped; }, 5s);

    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_EQ(reader.CallsBy[reader.Actor], 1);
    EXPECT_FALSE(partner.Dropped) << "cause " << int(partner.Cause);
}

// An honest reader pauses; its partner calls, says goodbye and goes, and a filler fills it to nearly its share and goes
// too; then another tips it over its share. What those who went left waits for it all the same.
TEST(StalledReader, APausingReaderGetsAllThatThoseWhoHaveGoneSentItThoughAnotherTipsItOverItsShare) {
    const std::size_t bulky = CostOf(BulkyCall());
    // Three calls short of its share, which leaves room for the partner's; the pusher's then tip it over.
    const int filling = int(Transport::ShareBytes / bulky) - 3;
    const int pushing = int((Transport::ShareBytes - filling * bulky) / bulky) + 1;
    RoomOnARelay at(2);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    Player& filler = room.Other(0);
    Player& pusher = room.Other(1);
    const Clock::time_point pauseAt = room.Pause();
    room.For(100ms);
    for (int serial = 1; serial <= filling; ++serial)
        filler.Send(BulkyCall(serial));
    room.For(400ms);
    room.StopCalling();
    room.Until([&] { return partner.Delivered() && filler.Delivered(); }, 1s);
    partner.HangUp();
    filler.HangUp();
    room.Until([&] { return pusher.Present == 2; }, 1s);
    for (int serial = 1; serial <= pushing; ++serial)
        pusher.Send(BulkyCall(serial));
    room.For(pauseAt + 1500ms - Clock::now());
    room.Resume();
    const auto heard = [&](const Player& sender) { return reader.CallsBy[sender.Actor]; };
    room.Until([&] { return heard(partner) == room.Calls && heard(filler) == filling && heard(pusher) == pushing; },
               5s);

    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_EQ(heard(partner), room.Calls);
    EXPECT_EQ(heard(filler), filling);
    EXPECT_EQ(heard(pusher), pushing);
    EXPECT_TRUE(reader.InOrder);
}

// An honest reader pauses beside its partner. One hostile player fills it to nearly its share and hangs up; another,
// still there, sends it as much again at once, and a third a little later: those who are there and sent faster than a
// share in a pause answer for it, whatever the one who has gone left.
TEST(StalledReader, APausingReaderKeepsItsPlaceWhenOneBurstsBesideWhatOneWhoHasGoneLeft) {
    const std::size_t bulky = CostOf(BulkyCall());
    const int filling = int(Transport::ShareBytes / bulky) - 10;
    RoomOnARelay at(3);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    const Clock::time_point pauseAt = room.Pause();
    room.Fill(room.Other(0), filling, true);
    room.For(100ms);
    for (int serial = 1; serial < filling; ++serial)
        room.Other(1).Send(BulkyCall(serial));
    room.For(pauseAt + 1250ms - Clock::now());
    for (int serial = 1; serial <= 20; ++serial)
        room.Other(2).Send(BulkyCall(serial));
    room.For(pauseAt + 1500ms - Clock::now());
    room.Resume();
    room.Until([&] { return reader.CallsBy[partner.Actor] == room.Calls; }, 3s);

    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_FALSE(partner.Dropped);
    EXPECT_TRUE(room.Other(1).Dropped && room.Other(1).Cause == DisconnectCause::TooManyMessages);
    EXPECT_EQ(reader.CallsBy[partner.Actor], room.Calls);
    EXPECT_TRUE(reader.InOrder);
}

// An honest reader pauses beside its partner. One of another /24 fills it to just within its share and hangs up; a
// moment later the partner sends its result, several bulky calls at once, which tips the reader over. It is what the
// one who has gone left that filled it, and those who are here hold far less than a share: the result is taken.
TEST(StalledReader, APausingReadersPartnerMaySendItsResultAtOnceBesideWhatOneWhoHasGoneLeft) {
    const std::size_t bulky = CostOf(BulkyCall());
    const int filling = int(Transport::ShareBytes / bulky) - 1, result = 4;
    RoomOnARelay at(1);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    Player& filler = room.Other(0);
    const Clock::time_point pauseAt = room.Pause();
    for (int serial = 1; serial <= filling; ++serial)
        filler.Send(BulkyCall(serial));
    room.Until([&] { return filler.Delivered(); }, 1s);
    filler.HangUp();
    room.For(pauseAt + 200ms - Clock::now());
    for (int call = 0; call < result; ++call)
        partner.Send(BulkyCall(++room.Calls));
    room.For(pauseAt + 1500ms - Clock::now());
    room.Resume();
    const auto heard = [&](const Player& sender) { return reader.CallsBy[sender.Actor]; };
    room.Until([&] { return heard(partner) == room.Calls && heard(filler) == filling; }, 5s);

    EXPECT_FALSE(partner.Dropped) << "cause " << int(partner.Cause);
    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_EQ(heard(partner), room.Calls);
    EXPECT_EQ(heard(filler), filling);
    EXPECT_TRUE(reader.InOrder);
}

// An honest reader, its partner and five more who have been in its room from the start. The partner pauses its calls
// and the reader has read them all as it pauses; seven players of /24s of their own then pass through its room, and an
// eighth, who fills it with nearly a share and hangs up. The partner and the five then call, the partner a little
// oftener than each of them. The /24s that sent the reader anything first keep their places, so the partner does not
// count with the crowd of the eighth's, which the five's calls would put beyond its allowance, and stays.
TEST(StalledReader, APausingReadersPartnerKeepsItsPlaceAmongTheFirstWhenSomePassThroughAsThePauseBegins) {
    RoomOnARelay at(5);
    ASSERT_FALSE(HasFailure());
    auto& [relay, room, reader, partner] = at;
    room.StopCalling();
    room.For(300ms);
    const Clock::time_point pauseAt = room.Pause();
    const auto passThrough = [&](std::uint32_t network, int filling) {
        Player passer(relay.Port(), 1, MaxPatienceSeconds, MaxRoomSize, Loopback + (network << 16) + 1);
        room.Until(
            [&] {
                passer.Poll();
                return passer.Actor != 0 || passer.Dropped;
            },
            1s);
        for (int serial = 1; serial <= filling; ++serial)
            passer.Send(BulkyCall(serial));
        passer.Send(LeaveRoom{});
        room.Until(
            [&] {
                passer.Poll();
                return passer.Delivered() || passer.Dropped;
            },
            500ms);
        passer.HangUp();
    };
    for (std::uint32_t network = 10; network < 17; ++network)
        passThrough(network, 0);
    passThrough(17, int(Transport::ShareBytes / CostOf(BulkyCall())));
    std::array<int, 5> called{};
    room.Until(
        [&] {
            const Clock::duration since = Clock::now() - pauseAt;
            if (since >= room.Calls * 100ms)
                partner.Send(Step(++room.Calls));
            for (int other = 0; other < int(called.size()); ++other)
                if (since >= called[other] * 120ms && !room.Other(other).Dropped)
                    room.Other(other).Send(Step(++called[other]));
            return partner.Dropped;
        },
        pauseAt + 1500ms - Clock::now());
    room.Resume();
    room.Until([&] { return reader.CallsBy[partner.Actor] == room.Calls; }, 3s);

    EXPECT_FALSE(partner.Dropped) << "cause " << int(partner.Cause);
    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_EQ(reader.CallsBy[partner.Actor], room.Calls);
    EXPECT_TRUE(reader.InOrder);
}

/// An honest reader of 10 s of patience and its partner, in a room of eight that others may join.
class HonestPairInARoom : public testing::Test, protected RoomOnARelay {
protected:
    HonestPairInARoom() : RoomOnARelay(0) {}

    void SetUp() override { ASSERT_FALSE(HasFailure()); }

    /// Passers `first` to `first + count`, each of the next of `networks` /24s in turn, none the partner's, join the
    /// room, each send `calls` bulky calls and leave it, and hang up if asked once the relay has their calls.
    void PassThrough(std::vector<std::unique_ptr<Player>>& passers, int first, int count, int networks, int calls,
                     bool hangUp) {
        std::vector<Player*> coming;
        for (int next = first; next < first + count; ++next) {
            const std::uint32_t network = std::uint32_t(2 + next % networks) << 16;
            passers.push_back(std::make_unique<Player>(Relay.Port(), 1, MaxPatienceSeconds, MaxRoomSize,
                                                       Loopback + network + std::uint32_t(next / networks) % 64));
            coming.push_back(passers.back().get());
        }
        // The room polls only its own.
        const auto polled = [&](auto done) {
            return [&, done] {
                for (Player* one : coming)
                    one->Poll();
                return std::ranges::all_of(coming, done);
            };
        };
        Room.Until(polled([](Player* one) { return one->Actor || one->Dropped; }), 1s);
        for (Player* one : coming)
            if (!one->Dropped) {
                for (int call = 1; call <= calls; ++call)
                    one->Send(BulkyCall(call));
                one->Send(LeaveRoom{});
            }
        Room.Until(polled([](Player* one) { return one->Delivered() || one->Dropped; }), 200ms);
        for (Player* one : coming)
            if (hangUp && !one->Dropped)
                one->HangUp();
    }
};

/// Passers-by from this many /24s, none of them the partner's.
struct Passing {
    std::string_view Name;
    int Networks;
    int AtATime = MaxRoomSize - 2;
    int Calls = 1;       ///< Bulky calls of each.
    bool HangUp = false; ///< Each hangs up once the relay has its calls, rather than stay.
    Clock::duration Pause = 1500ms;
};

void PrintTo(const Passing& passing, std::ostream* out) {
    *out << passing.Name;
}

class PassersBy : public HonestPairInARoom, public testing::WithParamInterface<Passing> {};

// An honest reader pauses beside its partner, in a room of eight. A crowd passes through the room, a few at a time,
// each sending the reader less than one message of the longest, and less than the partner has sent meanwhile: together
// they fill it. They count as
// the /24s they come from, and all /24s but the first few as one, with what those of them who have gone left, and
// those answer for it.
TEST_P(PassersBy, APausingReaderKeepsItsPlaceWhenACrowdPassesThroughItsRoom) {
    std::vector<std::unique_ptr<Player>> passers;
    const Clock::time_point pauseAt = Room.Pause();
    const int networks = GetParam().Networks, seats = GetParam().AtATime;
    for (int passer = 0; Clock::now() < pauseAt + GetParam().Pause - 300ms && passer < 150; passer += seats)
        PassThrough(passers, passer, seats, networks, GetParam().Calls, GetParam().HangUp);
    Room.For(pauseAt + GetParam().Pause - Clock::now());
    Room.Resume();
    Room.Until([&] { return Reader.CallsBy[Partner.Actor] == Room.Calls; }, 3s);

    EXPECT_FALSE(Reader.Dropped) << "cause " << int(Reader.Cause) << " after " << passers.size() << " passers";
    EXPECT_FALSE(Partner.Dropped);
    EXPECT_GT(
        std::ranges::count_if(
            passers, [](const auto& one) { return one->Dropped && one->Cause == DisconnectCause::TooManyMessages; }),
        0)
        << passers.size() << " passers, " << Reader.Calls - Room.Calls << " of their calls";
    EXPECT_EQ(Reader.CallsBy[Partner.Actor], Room.Calls);
    EXPECT_TRUE(Reader.InOrder);
}

INSTANTIATE_TEST_SUITE_P(Crowds, PassersBy,
                         testing::Values(Passing{"from five /24s", 5}, Passing{"each from a /24 of its own", 150},
                                         Passing{"of one /24, one at a time, each hanging up once it has sent", 1, 1, 3,
                                                 true, 4s}));

// An honest reader pauses 9 s beside its partner, in a room of eight. Every 130 ms six fresh players, each of the next
// of seven /24s in turn, join the room, send it a bulky call, leave and hang up: each /24 sends a little less than one
// alone may, and those of it who are here hold little at any time. However many come and go, what their /24s left
// divides the reader's share with what they send, so the relay holds it a few shares of their calls at most, not seven.
// (The word of each one's coming and going is the relay's, and counts apart.)
TEST_F(HonestPairInARoom, APausingReaderIsHeldAFewSharesAtMostWhenPassersOfAFewNetworksComeAndGoInTurn) {
    constexpr int networks = 7, seats = MaxRoomSize - 2;
    std::vector<std::unique_ptr<Player>> passers;
    const Clock::time_point pauseAt = Room.Pause();
    const std::size_t before = Reader.CallCost;
    for (int group = 0; Clock::now() < pauseAt + 9s - 300ms; ++group) {
        Room.For(pauseAt + group * 130ms - Clock::now());
        PassThrough(passers, group * seats, seats, networks, 1, true);
    }
    Room.For(pauseAt + 9s - Clock::now());
    Room.Resume();
    Room.Until([&] { return Reader.CallsBy[Partner.Actor] == Room.Calls; }, 3s);
    Room.For(300ms);

    EXPECT_FALSE(Reader.Dropped) << "cause " << int(Reader.Cause);
    EXPECT_FALSE(Partner.Dropped) << "cause " << int(Partner.Cause);
    EXPECT_LE(Reader.CallCost - before, 3 * Transport::ShareBytes) << passers.size() << " passed by";
    EXPECT_EQ(Reader.CallsBy[Partner.Actor], Room.Calls);
    EXPECT_TRUE(Reader.InOrder);
}

/// Hostile players, one at each of `addresses`, who join the honest pair's room. As the reader's pause begins each
/// sends it a bulky call, and then more, each paced at `fraction` of what one alone may send it in a pause, until
/// `pauseFor` has passed or one of the room has been let go. With `fill`, the first of them instead sends that many
/// bulky calls at once and hangs up once the relay has them. How many calls they sent.
int PaceJustWithinWhatOneMaySend(RoomOfEight& room, int port, const std::vector<std::uint32_t>& addresses,
                                 double fraction, Clock::duration pauseFor,
                                 std::vector<std::unique_ptr<Player>>& hostiles, int fill = 0) {
    for (const std::uint32_t address : addresses)
        hostiles.push_back(std::make_unique<Player>(port, 1, MaxPatienceSeconds, MaxRoomSize, address));
    const auto poll = [&] {
        for (const auto& hostile : hostiles)
            hostile->Poll();
    };
    room.Until(
        [&] {
            poll();
            return std::ranges::all_of(hostiles, [](const auto& hostile) { return hostile->Actor != 0; });
        },
        2s);
    EXPECT_TRUE(std::ranges::all_of(hostiles, [](const auto& hostile) { return hostile->Actor != 0; }));
    const std::size_t bulky = CostOf(BulkyCall());
    const Clock::time_point pauseAt = room.Pause();
    const auto pacing = hostiles.begin() + (fill > 0 ? 1 : 0);
    for (int call = 1; call <= fill; ++call)
        hostiles.front()->Send(BulkyCall(call));
    bool hungUp = false;
    int each = 0;
    room.Until(
        [&] {
            poll();
            if (fill > 0 && !hungUp && hostiles.front()->Delivered()) {
                hostiles.front()->HangUp();
                hungUp = true;
            }
            const double allowed = double(Transport::ShareBytes) *
                                   std::chrono::duration<double>(Clock::now() - pauseAt) /
                                   std::chrono::duration<double>(Transport::HoldingPause);
            if (each == 0 || double((each + 1) * bulky) <= fraction * allowed) {
                ++each;
                for (auto hostile = pacing; hostile != hostiles.end(); ++hostile)
                    if (!(*hostile)->Dropped)
                        (*hostile)->Send(BulkyCall(each));
            }
            return room.Partner().Dropped || room.Reader().Dropped ||
                   std::any_of(pacing, hostiles.end(), [](const auto& hostile) { return hostile->Dropped; });
        },
        pauseAt + pauseFor - Clock::now());
    room.Resume();
    room.For(500ms);
    return fill + each * int(hostiles.end() - pacing);
}

// An honest reader pauses nearly as long as a pause may last, beside its partner. A hostile player of the partner's /24
// sends it a call as the pause begins and then paces itself just within its own allowance: together the two fill it.
// The hostile, who sent faster for its time, answers; its neighbour does not.
TEST_F(HonestPairInARoom, APausingReadersPartnerKeepsItsPlaceBesideANeighbourWhoPacesItselfJustWithinItsAllowance) {
    std::vector<std::unique_ptr<Player>> hostiles;
    const int sent = PaceJustWithinWhatOneMaySend(Room, Relay.Port(), {Loopback + (1u << 16) + 1}, 0.9,
                                                  Transport::HoldingPause - 500ms, hostiles);

    EXPECT_FALSE(Partner.Dropped) << "cause " << int(Partner.Cause) << " after " << sent << " calls of the hostile";
    EXPECT_TRUE(hostiles[0]->Dropped && hostiles[0]->Cause == DisconnectCause::TooManyMessages) << sent << " calls";
    EXPECT_FALSE(Reader.Dropped) << "cause " << int(Reader.Cause);
}

// Hostile players of three other /24s each pace themselves just within what one alone may send a pausing reader in a
// pause: none of them is beyond that, but together they fill it in less than half a pause. Those who hold more than one
// message share the share, so they are beyond theirs and answer; the reader and its partner stay.
TEST_F(HonestPairInARoom, APausingReaderKeepsItsPlaceBesideAFewWhoEachPaceThemselvesJustWithinWhatOneAloneMaySend) {
    std::vector<std::unique_ptr<Player>> hostiles;
    const int sent = PaceJustWithinWhatOneMaySend(
        Room, Relay.Port(), {Loopback + (2u << 16) + 1, Loopback + (3u << 16) + 1, Loopback + (4u << 16) + 1}, 0.95, 5s,
        hostiles);

    EXPECT_FALSE(Reader.Dropped) << "cause " << int(Reader.Cause) << " after " << sent << " calls of the hostiles";
    EXPECT_FALSE(Partner.Dropped) << "cause " << int(Partner.Cause);
    EXPECT_TRUE(std::ranges::any_of(
        hostiles,
        [](const auto& hostile) { return hostile->Dropped && hostile->Cause == DisconnectCause::TooManyMessages; }))
        << sent << " calls";
    Room.Until([&] { return Reader.CallsBy[Partner.Actor] == Room.Calls; }, 3s);
    EXPECT_EQ(Reader.CallsBy[Partner.Actor], Room.Calls);
}

// One fills a pausing reader beyond its share and hangs up; three hostile players of other /24s then each send it a
// quarter of what one alone may, while the honest partner calls as a game does, a little more than a quarter. Those
// who are here hold far less than the share together, so it is what the one who hung up left that filled the reader:
// it waits, and the partner keeps its place.
TEST_F(HonestPairInARoom, APausingReadersPartnerKeepsItsPlaceBesideOneWhoFilledItAndHungUpAndAFewWhoSendALittle) {
    std::vector<std::unique_ptr<Player>> hostiles;
    const int fill = int(Transport::ShareBytes / CostOf(BulkyCall())) + 4;
    const int sent = PaceJustWithinWhatOneMaySend(
        Room, Relay.Port(),
        {Loopback + (5u << 16) + 1, Loopback + (2u << 16) + 1, Loopback + (3u << 16) + 1, Loopback + (4u << 16) + 1},
        0.25, 6s, hostiles, fill);

    EXPECT_FALSE(Partner.Dropped) << "cause " << int(Partner.Cause) << " after " << sent << " calls of the hostiles";
    EXPECT_FALSE(Reader.Dropped) << "cause " << int(Reader.Cause);
    Room.Until([&] { return Reader.CallsBy[Partner.Actor] == Room.Calls; }, 3s);
    EXPECT_EQ(Reader.CallsBy[Partner.Actor], Room.Calls);
}

/// Players on one socket of the test's, each connected to the relay.
class Crowd : PeerListener {
public:
    Crowd(int port, int count) : Socket(Transport::Open(count)) {
        for (int player = 0; player < count; ++player)
            Socket->Connect({Loopback, port});
    }

    void Poll() { Socket->Poll(*this); }

protected:
    std::unique_ptr<Transport> Socket;
};

/// Players alone in a room, each of whom has the relay echo to itself calls that hold nearly all of its share, and
/// then acknowledges only what was never sent.
class Holders final : public Crowd {
public:
    using Crowd::Crowd;

    int Filled = 0; ///< Who have had the first of their calls back.
    int Gone = 0;

private:
    void OnConnect(PeerId peer, Address, int) override {
        Socket->Send(peer, Encode(Hello{"M26.0", "Holder", MaxPatienceSeconds}), Delivery::Reliable);
        Socket->Send(peer, Encode(CreateRoom{1, {2, {{"holder", peer}}, {"holder"}}}), Delivery::Reliable);
        const Call call = BulkyCall();
        for (std::size_t held = 0; held + 2 * CostOf(call) < Transport::ShareBytes; held += CostOf(call)) {
            Call echoed = call;
            echoed.Echo = true;
            Socket->Send(peer, Encode(std::move(echoed)), Delivery::Reliable);
        }
        Socket->Flush();
    }
    void OnMessage(PeerId peer, ByteView bytes) override {
        if (std::holds_alternative<Stamped<Call>>(DecodeToClient(bytes).value()) && Seen.insert(peer).second)
            ++Filled;
    }
    void OnDisconnect(PeerId, DisconnectCause) override { ++Gone; }

    std::set<PeerId> Seen;
};

TEST(StalledReader, AnHonestReaderWhoPausesKeepsItsPlaceWhileHoldersFillWhatTheRelayHoldsForAll) {
    RelayProcess relay;
    HostileLine line(relay.Port(), {.ReadNothing = true});
    // Together they hold more than the relay holds for all.
    constexpr int count = 640;
    ASSERT_GT(count * (Transport::ShareBytes - 2 * CostOf(BulkyCall())), Transport::TotalBytes);
    Holders holders(line.Port(), count);
    // Those who hold most go first, as soon as all together hold too much; word of the end of a few of them may be
    // lost on the crowded line.
    constexpr int filledEnough = count - 8;
    for (const Clock::time_point end = Clock::now() + 60s;
         Clock::now() < end && holders.Filled + holders.Gone < filledEnough;) {
        holders.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GE(holders.Filled + holders.Gone, filledEnough);

    Player partner(relay.Port(), 1, 10), reader(relay.Port(), 1, 10);
    PairUp({&partner, &reader});
    ASSERT_FALSE(HasFailure());
    // It stops reading for a second and a half, well within its patience, and then reads again.
    CallAndRead(partner, reader, 4s, {}, 500ms);
    holders.Poll();

    EXPECT_FALSE(reader.Dropped) << "cause " << int(reader.Cause);
    EXPECT_FALSE(partner.Dropped || reader.PartnerLeft);
    EXPECT_GT(reader.Calls, 30);
    EXPECT_TRUE(reader.InOrder);
    // Some of those who hold more than their share of what is left, and read nothing, have gone.
    EXPECT_GT(holders.Gone, 0);
}

/// Players who greet the relay and then ask for rooms as fast as they may, with the longest properties, acknowledging
/// only what was never sent.
class Askers final : public Crowd {
public:
    using Crowd::Crowd;
    void Ask() {
        for (const PeerId peer : Greeted)
            Socket->Send(peer, Request, Delivery::Reliable);
        Socket->Flush();
    }

    std::set<PeerId> Greeted;
    int Gone = 0;

private:
    static Bytes LongestRequest() {
        Properties custom;
        for (int property = 0; property < MaxProperties; ++property)
            custom.push_back({LongestText().replace(0, 1, std::to_string(property)), LongestText()});
        return Encode(CreateRoom{1, {2, custom, {}}});
    }

    void OnConnect(PeerId peer, Address, int) override {
        Socket->Send(peer, Encode(Hello{"M26.0", "Asker", MaxPatienceSeconds}), Delivery::Reliable);
    }
    void OnMessage(PeerId peer, ByteView bytes) override {
        if (std::holds_alternative<Welcome>(DecodeToClient(bytes).value()))
            Greeted.insert(peer);
    }
    void OnDisconnect(PeerId peer, DisconnectCause) override {
        Greeted.erase(peer);
        ++Gone;
    }

    const Bytes Request = LongestRequest();
};

TEST(StalledReader, WhatTheRelayAnswersThoseWhoReadNothingIsHeldWithinTheirShares) {
    RelayProcess relay;
    HostileLine line(relay.Port(), {.ReadNothing = true});
    constexpr int count = 256;
    Askers askers(line.Port(), count);
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end && askers.Greeted.size() < count;) {
        askers.Poll();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(askers.Greeted.size(), std::size_t(count));
    Player partner(relay.Port(), 1, 10), reader(relay.Port(), 1, 10);
    PairUp({&partner, &reader});
    ASSERT_FALSE(HasFailure());

    // At the most that a player may send, 200 messages a second each, while an honest reader pauses for 1.5 s.
    long most = 0;
    int round = 0;
    CallAndRead(
        partner, reader, 4s,
        [&] {
            askers.Ask();
            askers.Poll();
            if (++round % 20 == 0)
                most = std::max(most, relay.ResidentKiB());
            std::this_thread::sleep_for(3ms);
            return false;
        },
        1s);

    EXPECT_LT(most, 100 * 1024) << "KiB";
    // Word of the end of a few may be lost on the crowded line, and a slow relay may come to the last a little later.
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end && askers.Gone < count - 8;) {
        askers.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GE(askers.Gone, count - 8);
    EXPECT_FALSE(reader.Dropped || partner.Dropped || reader.PartnerLeft);
    EXPECT_TRUE(reader.InOrder);
}

/// Pairs of players, the partners on the relay's own port and the others on a line that counts what they get.
struct PairsOnALine {
    PairsOnALine(int port, int pairs, int patience = MaxPatienceSeconds) : Line(port) {
        std::vector<Player*> everyone;
        for (int pair = 0; pair < pairs; ++pair) {
            everyone.push_back(Partners.emplace_back(std::make_unique<Player>(port, pair)).get());
            everyone.push_back(Others.emplace_back(std::make_unique<Player>(Line.Port(), pair, patience)).get());
        }
        PairUp(everyone);
    }

    /// Polls the partners alone for `lasting`, or until `done`.
    void PollPartners(Clock::duration lasting, const std::function<bool()>& done = {}) {
        for (const Clock::time_point end = Clock::now() + lasting; Clock::now() < end && !(done && done());) {
            for (const auto& partner : Partners)
                partner->Poll();
            std::this_thread::sleep_for(5ms);
        }
    }

    bool AnyPartnerLeft() const {
        return std::ranges::any_of(Partners, [](const auto& partner) { return partner->PartnerLeft; });
    }
    bool AllPartnersLeft() const {
        return std::ranges::all_of(Partners, [](const auto& partner) { return partner->PartnerLeft; });
    }

    UdpForwarder Line;
    std::vector<std::unique_ptr<Player>> Partners, Others;
};

TEST(StalledReader, OneWhoFallsSilentCostsLittleMoreThanWhatWasSentToIt) {
    RelayProcess relay;
    constexpr int pairs = 10;
    // Nearly all that one may hold.
    constexpr int calls = 55;
    PairsOnALine silent(relay.Port(), pairs);
    ASSERT_FALSE(HasFailure());

    const long before = silent.Line.BytesToCallers();
    for (const auto& partner : silent.Partners)
        for (int serial = 1; serial <= calls; ++serial)
            partner->Send(LargestCall(serial));
    // Ten seconds of silence, within the patience that they asked for.
    silent.PollPartners(10s);
    const long sent = silent.Line.BytesToCallers() - before;
    const long said = long(pairs * calls * Encode(LargestCall(1)).size());
    EXPECT_LT(sent, 2 * said);
    EXPECT_FALSE(silent.AnyPartnerLeft());
}

TEST(StalledReader, OneWhoFallsQuietIsSentAtMostTwiceWhatItSentUntilItsPatienceRunsOut) {
    RelayProcess relay;
    constexpr int patience = 6;
    PairsOnALine quiet(relay.Port(), 4, patience);
    ASSERT_FALSE(HasFailure());

    // From now on the quiet ones neither read nor send nor answer anything.
    const Clock::time_point start = Clock::now();
    quiet.PollPartners(std::chrono::seconds(patience + 10), [&] { return quiet.AllPartnersLeft(); });
    ASSERT_TRUE(quiet.AllPartnersLeft());
    EXPECT_GE(Clock::now() - start, std::chrono::seconds(patience)) << "let go before their patience ran out";
    EXPECT_LE(quiet.Line.BytesToCallers(), 2 * quiet.Line.BytesFromCallers())
        << quiet.Line.BytesToCallers() << " bytes sent for " << quiet.Line.BytesFromCallers();
}

} // namespace
