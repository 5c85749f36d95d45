/*
 * Checks which callers get one of a limited number of handshake places, and whose place is taken
 * for them when none is free. The tests build up a state with `Strike` for handshakes left
 * unfinished, `Count` for those under way and `Finish` for those done, then ask `Admit`, which
 * answers for the caller and names whoever was displaced. Places are bounded among all, per
 * address and per network, and one address is exempt. Every time is handed in as an offset from a
 * single `now`, so no test sleeps and ages are exact.
 */
#include "platform/multiplayer/wire/Strangers.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

// Addresses are IPv4 numbers with the first byte highest, so this is 127.0.0.1. The tests hand it
// to the constructor as the exempt address, whose callers are told apart by port.
constexpr std::uint32_t Local = 0x7f000001;
constexpr std::uint32_t Far = 0x7f650001;       // of network 127.101.0
constexpr std::uint32_t Neighbour = 0x7f650002; // of the same network
constexpr std::uint32_t Elsewhere = 0x7f660001; // of another one

// One handshake as the table writes it down. The same port may appear more than once in a case,
// since one port can hold several places.
struct Place {
    std::uint32_t Host;
    int Port;
    // Taken from `now` to get the time the handshake began. Only the ages in `Held` are used: a
    // caller always begins at `now`, and the age in `GivesWay` is there for the reader. The ages
    // held are at most 400 ms or at least 1500 ms, well to either side of the 1s given to the
    // constructor, so none sits on the edge between young and old.
    Strangers::Clock::duration Age;
};

// One row of the table. The rows are filled in by position, so a new field belongs at the end with
// a default, as `Struck` has, or every row must change.
struct Case {
    std::string_view What;
    // The bounds in order: among all, for one address, for one network. {64, 4, 16} with four
    // places at Far is full at that address, {64, 4, 5} with five places in 127.101.0 is full in
    // that network, and {4, 4, 16} with four places anywhere is full among all.
    Headcount::Limits Limits;
    // What is under way before the caller asks. Each row fills the bound it is about, so that the
    // caller finds no place free.
    std::vector<Place> Held;
    Place Caller;
    // Since every row starts full, this is true just where `GivesWay` names a place. A row with
    // one and not the other would describe a caller let in past the bound, or a place lost for
    // nothing.
    bool Admitted;
    std::optional<Place> GivesWay;          ///< Whose place the caller takes, by address and port.
    std::vector<std::uint32_t> Struck = {}; ///< A handshake of each of these ended unfinished a second ago.
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// `Case`. Without it, a failing row would be printed as raw bytes and not as its sentence.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.What;
}

/// A network that keeps young places from new ports at two addresses, while two others leave its record.
const std::vector<Place> SplitNetwork = {{Far, 1, 10ms},       {Far, 2, 20ms},       {Far, 3, 30ms},
                                         {Far, 4, 40ms},       {Neighbour, 1, 50ms}, {Neighbour, 2, 60ms},
                                         {Neighbour, 3, 70ms}, {Neighbour, 4, 80ms}};

// Holds no state of its own: each row builds a fresh `Strangers` in the test's body, so no strike
// or place carries over from one row to the next.
class TakingAPlace : public testing::TestWithParam<Case> {};

// Rows are named by their index, because test names cannot hold the spaces and commas of the
// sentences; a row put in the middle renumbers those after it. As an example, row 4 has a network
// bound of five, with three places at Far and two at Neighbour. A third neighbour asks, and Far
// gives way as it holds more, with its oldest place, the one of 30 ms, although both of
// Neighbour's are seconds old.
INSTANTIATE_TEST_SUITE_P(
    Strangers, TakingAPlace,
    testing::Values(Case{"young places of a busy address are spared while an older one of anyone's gives way",
                         {4, 4, 16},
                         {{Local, 1, 10ms}, {Local, 2, 20ms}, {Local, 3, 30ms}, {Far, 1, 2s}},
                         {Elsewhere, 1, 0ms},
                         true,
                         Place{Far, 1, 2s}},
                    Case{"where all are young and none has left one unfinished, a burst of handshakes is spared",
                         {4, 4, 16},
                         {{Local, 1, 10ms}, {Local, 2, 20ms}, {Local, 3, 30ms}, {Far, 1, 40ms}},
                         {Elsewhere, 1, 0ms},
                         false,
                         std::nullopt},
                    Case{"so is a burst at the exempt address, though one of its callers left a handshake unfinished",
                         {4, 4, 16},
                         {{Local, 1, 10ms}, {Local, 2, 20ms}, {Local, 3, 30ms}, {Far, 1, 40ms}},
                         {Elsewhere, 1, 0ms},
                         false,
                         std::nullopt,
                         {Local}},
                    Case{"a port of an address gives way to another once its place is older than a handshake takes",
                         {64, 4, 16},
                         {{Far, 1, 20ms}, {Far, 2, 1500ms}, {Far, 3, 30ms}, {Far, 4, 40ms}},
                         {Far, 9, 0ms},
                         true,
                         Place{Far, 2, 1500ms}},
                    Case{"in a full network, where young places ask too, an address that holds more gives way first",
                         {64, 4, 5},
                         {{Far, 1, 10ms}, {Far, 2, 20ms}, {Far, 3, 30ms}, {Neighbour, 1, 3s}, {Neighbour, 2, 2s}},
                         {0x7f650003, 1, 0ms},
                         true,
                         Place{Far, 3, 30ms}},
                    Case{"where no network gives way among all, an older place of the caller's own address does",
                         {5, 4, 16},
                         {{Local, 1, 40ms}, {Local, 2, 30ms}, {Local, 3, 20ms}, {Local, 4, 10ms}, {Far, 1, 2s}},
                         {Far, 2, 0ms},
                         true,
                         Place{Far, 1, 2s}},
                    Case{"nor does anyone give way to a caller whose own has asked as much",
                         {3, 4, 16},
                         {{Local, 1, 10ms}, {Far, 1, 2s}, {Elsewhere, 1, 2s}},
                         {Far, 1, 0ms},
                         false,
                         std::nullopt},
                    Case{"a slow handshake is spared while neighbours who left theirs unfinished hold younger places",
                         {64, 4, 3},
                         {{Neighbour, 1, 400ms}, {Far, 1, 100ms}, {0x7f650003, 1, 50ms}},
                         {0x7f650004, 1, 0ms},
                         true,
                         Place{Far, 1, 100ms},
                         {Far, 0x7f650003}},
                    Case{"one who left a handshake unfinished takes no place from those who hold one, though it holds "
                         "none",
                         {64, 4, 2},
                         {{Far, 1, 2s}, {Neighbour, 1, 2s}},
                         {0x7f650003, 1, 0ms},
                         false,
                         std::nullopt,
                         {0x7f650003}},
                    Case{"one who left a handshake unfinished gives way to a caller whose own places are all young",
                         {64, 4, 3},
                         {{Far, 1, 10ms}, {Neighbour, 1, 20ms}, {Neighbour, 2, 30ms}},
                         {Far, 2, 0ms},
                         true,
                         Place{Neighbour, 2, 30ms},
                         {Neighbour}},
                    Case{"among all, a newcomer stands as its own address, not as its network's record",
                         {3, 4, 16},
                         {{Elsewhere, 1, 2s}, {Elsewhere, 2, 2s}, {Local, 1, 10ms}},
                         {Neighbour, 1, 0ms},
                         true,
                         Place{Elsewhere, 1, 2s},
                         {Far, Far, Far}},
                    Case{"among all, a network that left more handshakes unfinished than a busy address holds gives "
                         "way first, at the address that left them",
                         {4, 4, 16},
                         {{Local, 1, 10ms}, {Local, 2, 20ms}, {Neighbour, 1, 30ms}, {Far, 1, 40ms}},
                         {Elsewhere, 1, 0ms},
                         true,
                         Place{Neighbour, 1, 30ms},
                         {Neighbour, Neighbour, Neighbour}},
                    Case{"among all, a network answers for its record at whichever address holds its places",
                         {4, 4, 16},
                         {{Local, 1, 10ms}, {Local, 2, 20ms}, {Local, 3, 30ms}, {Far, 1, 40ms}},
                         {Elsewhere, 1, 0ms},
                         true,
                         Place{Far, 1, 40ms},
                         {Neighbour, Neighbour, Neighbour}},
                    Case{"a network that keeps young places at two addresses and its record at two others gives way to "
                         "a newcomer of another network",
                         {8, 4, 16},
                         SplitNetwork,
                         {Elsewhere, 1, 0ms},
                         true,
                         Place{Neighbour, 4, 80ms},
                         {0x7f650003, 0x7f650003, 0x7f650004, 0x7f650004}},
                    Case{"and to a caller of the exempt address, whose own record is smaller",
                         {8, 4, 16},
                         SplitNetwork,
                         {Local, 7, 0ms},
                         true,
                         Place{Neighbour, 4, 80ms},
                         {0x7f650003, 0x7f650003, 0x7f650004, 0x7f650004, Local}},
                    Case{"at the exempt address, the port that holds most places older than a handshake takes gives "
                         "way, its oldest first",
                         {5, 4, 16},
                         {{Local, 1, 2s}, {Local, 2, 3s}, {Local, 2, 1500ms}, {Local, 3, 20ms}, {Local, 3, 30ms}},
                         {Local, 9, 0ms},
                         true,
                         Place{Local, 2, 3s}},
                    Case{
                        "at the exempt address, a port whose own places are older gives way only to one that holds two "
                        "more",
                        {4, 4, 16},
                        {{Local, 1, 2s}, {Local, 2, 2s}, {Local, 2, 3s}, {Local, 3, 10ms}},
                        {Local, 1, 0ms},
                        false,
                        std::nullopt},
                    Case{"at the exempt address, a port that holds two more older places than the caller's gives way",
                         {5, 4, 16},
                         {{Local, 1, 2s}, {Local, 2, 2s}, {Local, 2, 3s}, {Local, 2, 4s}, {Local, 3, 10ms}},
                         {Local, 1, 0ms},
                         true,
                         Place{Local, 2, 4s}},
                    Case{"in the exempt address's network, its places, however old, are not its neighbours'",
                         {64, 4, 2},
                         {{0x7f000002, 1, 2s}, {Local, 1, 3s}, {0x7f000003, 1, 10ms}},
                         {0x7f000004, 1, 0ms},
                         true,
                         Place{0x7f000002, 1, 2s}}),
    [](const auto& info) { return std::to_string(info.index); });

// Sets up the row's strikes and places, asks once for the caller, then compares the answer and
// whoever was displaced.
TEST_P(TakingAPlace, GoesFirstToWhoeverHasAskedMostOfThosePlacesOlderThanAHandshakeTakes) {
    const Case& test = GetParam();
    const Strangers::Clock::time_point now = Strangers::Clock::now();
    Strangers strangers(test.Limits, Local, 3s, 1s);
    // The strikes go in before the places, and a second in the past, so they are already on record
    // when the caller is weighed against those who hold places.
    for (const std::uint32_t host : test.Struck)
        strangers.Strike(host, now - 1s);
    // Each handshake gets a number of its own, starting at 1. Rows with two or three places at one
    // port rely on it, since address and port alone would not tell those places apart.
    std::uint32_t connect = 0;
    for (const Place& place : test.Held)
        strangers.Count({{place.Host, place.Port}, ++connect, now - place.Age});
    // Starts empty and is filled by `Admit` only when someone gives way, so a refused caller must
    // leave it empty.
    std::optional<Strangers::Stranger> displaced;
    EXPECT_EQ(strangers.Admit({{test.Caller.Host, test.Caller.Port}, ++connect, now}, displaced), test.Admitted)
        << test.What;
    // Stops the test on a mismatch, because the lines below read `GivesWay` whenever `displaced`
    // is set, and that holds a value only if the two agree.
    ASSERT_EQ(displaced.has_value(), test.GivesWay.has_value()) << test.What;
    if (displaced) {
        EXPECT_EQ(displaced->From.Host, test.GivesWay->Host) << test.What;
        EXPECT_EQ(displaced->From.Port, test.GivesWay->Port) << test.What;
    }
}

// Shows a freed place by its effect: after two finishes, two newcomers get in without displacing
// anyone, and the third has to displace.
TEST(Strangers, AHandshakeThatFinishesLeavesItsPlaceAtOnce) {
    const Strangers::Clock::time_point now = Strangers::Clock::now();
    Strangers strangers({4, 4, 16}, Local, 3s, 1s);
    // Fills the bound of four with places two seconds old, old enough to give way. Port and
    // connect number are equal here, so port 3 holds number 3.
    for (std::uint32_t connect = 1; connect <= 4; ++connect)
        strangers.Count({{Local, int(connect)}, connect, now - 2s});
    // Two of them finish; another port's connect of the same number is no finish of theirs.
    strangers.Finish({Local, 1}, 1);
    strangers.Finish({Local, 2}, 2);
    // No place has this port with this number, so nothing is freed. Had it freed port 3's place,
    // the last caller would find room and displace nobody, and the test would fail.
    strangers.Finish({Local, 3}, 99);
    std::optional<Strangers::Stranger> displaced;
    for (int caller = 1; caller <= 2; ++caller) {
        EXPECT_TRUE(strangers.Admit({{Elsewhere, caller}, std::uint32_t(10 + caller), now}, displaced));
        EXPECT_FALSE(displaced) << "caller " << caller << " took a place that was free";
    }
    // Now all four are taken, two by strangers still in their handshakes.
    EXPECT_TRUE(strangers.Admit({{Far, 1}, 20, now}, displaced));
    ASSERT_TRUE(displaced);
    // Ports 3 and 4 of this address still hold places, equally old, so the test accepts either.
    // The two newcomers began at `now` and are too young to give way.
    EXPECT_EQ(displaced->From.Host, Local);
}

// Each count of the handshakes under way runs `Clear`, then `Count` for each, then `Counted`. One
// that was there before and is missing afterwards, without a `Finish`, goes on its address's
// record.
TEST(Strangers, AHandshakeThatHangsUpBeforeItRunsOutCountsAgainstItsAddressAsOneThatGaveWay) {
    const Strangers::Clock::time_point now = Strangers::Clock::now();
    Strangers strangers({64, 4, 2}, Local, 3s, 1s);
    strangers.Count({{Far, 1}, 1, now - 2s});
    strangers.Count({{Neighbour, 1}, 2, now - 500ms});
    // Far's handshake is gone by the next count, unfinished.
    strangers.Clear();
    // The same address, number and start as before, so this is the same handshake still going on,
    // and Neighbour gets no mark against it.
    strangers.Count({{Neighbour, 1}, 2, now - 500ms});
    // Ends the count. Only now can it be known that Far's handshake was not merely waiting to be
    // counted.
    strangers.Counted(now);
    std::optional<Strangers::Stranger> displaced;
    // The network's bound is two and only Neighbour holds a place, so Far gets the free one in
    // spite of its record.
    ASSERT_TRUE(strangers.Admit({{Far, 2}, 3, now}, displaced));
    // The network is full: Far has asked for two places, its neighbour for one, which is older.
    ASSERT_TRUE(strangers.Admit({{0x7f650003, 1}, 4, now}, displaced));
    ASSERT_TRUE(displaced);
    // Far's place is the youngest possible, so it is the unfinished handshake that tips the
    // choice. Without that record, Far and Neighbour would stand at one place each.
    EXPECT_EQ(displaced->From.Host, Far);
}

} // namespace

TEST(Strangers, AFloodOfUnfinishedHandshakesFromAFewAddressesDoesNotOutrunTheirRecord) {
    const Strangers::Clock::time_point now = Strangers::Clock::now();
    // With a single place in all, every caller after the first must take it from its holder or be
    // refused.
    Strangers strangers({1, 4, 16}, Local, 3s, 1s);
    // 64 addresses of another network leave 200 handshakes unfinished each, one address after another: 12,800 in all,
    // more than a record of each one alone would keep.
    constexpr std::uint32_t flood = 0x7f660100;
    // The strikes come address by address, so those of the first address are the oldest, and the
    // first to go if the record dropped old entries to make room.
    for (std::uint32_t host = flood; host < flood + 64; ++host)
        for (int handshake = 0; handshake < 200; ++handshake)
            strangers.Strike(host, now - 1s);
    // Two seconds old, so it does give way to a caller with nothing on record, as the last check
    // shows. The refusals before that come from the flooders' record and not from the place.
    strangers.Count({{Far, 1}, 1, now - 2s});
    std::optional<Strangers::Stranger> displaced;
    // Asks for both ends of the flood: the address struck first, likeliest to be forgotten, and
    // the one struck last.
    for (const std::uint32_t host : {flood, flood + 63})
        EXPECT_FALSE(strangers.Admit({{host, 1}, 2, now}, displaced))
            << "a flooder took a newcomer's place once its record was forgotten";
    // A caller that has asked nothing still takes it.
    EXPECT_TRUE(strangers.Admit({{Elsewhere + 0x10000, 1}, 3, now}, displaced));
}

// Being turned away is remembered by address and port, for `TurnedAwayFor`, except at the exempt
// address.
TEST(Strangers, WhoeverIsTurnedAwayIsNotHeardAgainForAWhileSoAPlaceThatComesFreeGoesToWhoeverAsksNext) {
    const Strangers::Clock::time_point now = Strangers::Clock::now();
    Strangers strangers({2, 4, 16}, Local, 3s, 1s);
    // Two young places, which nobody has asked for: nobody gives way.
    strangers.Count({{Elsewhere, 1}, 1, now - 10ms});
    strangers.Count({{Elsewhere, 2}, 2, now - 20ms});
    std::optional<Strangers::Stranger> displaced;
    // Far's wait starts with this refusal, so the test stops here if the caller gets in.
    ASSERT_FALSE(strangers.Admit({{Far, 1}, 3, now}, displaced));
    ASSERT_FALSE(strangers.Admit({{Local, 1}, 4, now}, displaced));
    // Frees one of the two places. From here on a refusal cannot be for want of room.
    strangers.Finish({Elsewhere, 1}, 1);
    // A place is free, but Far's port is not heard yet; 127.0.0.1, whose callers are each of their own, is.
    const Strangers::Clock::time_point soon = now + Strangers::TurnedAwayFor / 2;
    // The connect number is new, 5 after 3, yet the caller is refused: a port cannot end its wait
    // by starting another handshake.
    EXPECT_FALSE(strangers.Admit({{Far, 1}, 5, soon}, displaced));
    EXPECT_TRUE(strangers.Admit({{Local, 1}, 4, soon}, displaced));
    // Nor are the other ports of its address, or its neighbours, kept waiting.
    strangers.Finish({Local, 1}, 4);
    for (const Address heard : {Address{Far, 2}, Address{Neighbour, 1}}) {
        EXPECT_TRUE(strangers.Admit({heard, 6, soon}, displaced)) << heard.Host << ":" << heard.Port;
        // Gives the single free place back, so that the next address in the loop finds it free
        // too.
        strangers.Finish(heard, 6);
    }
    // Once it has waited, Far's port is heard as any other.
    EXPECT_TRUE(strangers.Admit({{Far, 1}, 7, now + Strangers::TurnedAwayFor}, displaced));
    // Nobody lost a place in this test, as there was a free one each time a caller got in. The
    // caller just above asked at exactly `TurnedAwayFor`, so the wait is over at that moment and
    // not after it.
    EXPECT_FALSE(displaced);
}
