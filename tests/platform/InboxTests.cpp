/*
 * Sends real datagrams over loopback sockets and checks which of them an Inbox keeps and in what
 * order it hands them on. Gather moves what waits in the listener's socket into the inbox, Open
 * allows a number of datagrams for one service, Take hands them over one by one until it returns
 * 0, and Close ends the service. Each datagram carries its sender's letter and a number in its
 * first two bytes, so that TakeAll can turn the result into strings such as "p1" for comparison.
 */
#include "platform/multiplayer/wire/Inbox.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Wire;

namespace {

constexpr std::size_t DatagramBytes = 1400;

/// A datagram socket on a loopback address, port chosen by the system.
class Socket {
public:
    explicit Socket(const char* address = "127.0.0.1") : Handle(socket(AF_INET, SOCK_DGRAM, 0)) {
        // The port stays zero, which asks the system to choose one. The check below is an EXPECT
        // because ASSERT cannot return from a constructor.
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, address, &local.sin_addr);
        EXPECT_EQ(bind(Handle, reinterpret_cast<sockaddr*>(&local), sizeof local), 0) << address;
        // Room for all that a test sends before it gathers.
        const int bytes = 8 << 20;
        setsockopt(Handle, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }
    // A copy would close the same descriptor a second time.
    Socket(const Socket&) = delete;
    ~Socket() { close(Handle); }

    int Port() const {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        getsockname(Handle, reinterpret_cast<sockaddr*>(&local), &length);
        return ntohs(local.sin_port);
    }
    /// A datagram of `bytes` bytes, the first of which says who sent it and the second its number.
    void Send(const Socket& to, char who, int number, std::size_t bytes) const {
        // There must be at least two bytes for the marks below. Numbers stay under 128 so that
        // they survive the trip through a char.
        std::vector<char> datagram(bytes, 0);
        datagram[0] = who;
        datagram[1] = char(number);
        sockaddr_in there{.sin_family = AF_INET, .sin_port = htons(std::uint16_t(to.Port()))};
        inet_pton(AF_INET, "127.0.0.1", &there.sin_addr);
        sendto(Handle, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&there), sizeof there);
    }

    int Handle;
};

/// Who sent each datagram that the inbox hands on, in turn, with its number.
std::vector<std::string> TakeAll(Inbox& inbox) {
    std::vector<std::string> taken;
    inbox.Open(1 << 20);
    std::vector<char> into(4096);
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    // Take returns the datagram's length, and 0 once nothing is left or the allowance is spent.
    while (inbox.Take(host, port, into.data(), into.size()) > 0)
        taken.push_back(std::string(1, into[0]) + std::to_string(int(into[1])));
    inbox.Close();
    return taken;
}

std::vector<std::string> Expected(char who, int first, int last) {
    std::vector<std::string> numbers;
    for (int number = first; number <= last; ++number)
        numbers.push_back(std::string(1, who) + std::to_string(number));
    return numbers;
}

} // namespace

TEST(Inbox, IsWhereTheLibraryReadsAListenersSocket) {
    // Without it, a flood would be read before those who send little; the relay refuses to start.
    EXPECT_TRUE(Inbox::Serves());
}

TEST(Inbox, HandsOnFirstWhatComesFromWhoeverHasCostLeastAndEachSendersInTheOrderSent) {
    Socket listener, flood, player, other;
    Inbox inbox(listener.Handle, DatagramBytes, 4, 16);
    for (int number = 1; number <= 40; ++number) {
        flood.Send(listener, 'f', number, 1000);
        if (number % 10 == 0)
            player.Send(listener, 'p', number / 10, 60);
    }
    other.Send(listener, 'o', 1, 300);
    inbox.Gather();
    EXPECT_EQ(inbox.Count(), 45u);

    // By bytes sent, the player reaches 4 * 60 = 240 with its last datagram, the other 300 with
    // its only one, and the flood 1000 with its first. Hence p1 to p4, then o1, then the flood,
    // whatever the order of arrival.
    std::vector<std::string> expected = Expected('p', 1, 4);
    expected.push_back("o1");
    for (const std::string& flooded : Expected('f', 1, 40))
        expected.push_back(flooded);
    EXPECT_EQ(TakeAll(inbox), expected);
    EXPECT_TRUE(inbox.Empty());
}

TEST(Inbox, HandsOnNoMoreInOneServiceThanItIsOpenedFor) {
    Socket listener, sender;
    Inbox inbox(listener.Handle, DatagramBytes, 4, 16);
    for (int number = 1; number <= 5; ++number)
        sender.Send(listener, 's', number, 100);
    inbox.Gather();
    inbox.Open(2);
    std::vector<char> into(4096);
    std::uint32_t host = 0;
    std::uint16_t port = 0;
    EXPECT_EQ(inbox.Take(host, port, into.data(), into.size()), 100);
    // The port comes in host byte order, the address below in network byte order.
    EXPECT_EQ(port, sender.Port());
    EXPECT_EQ(host, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(inbox.Take(host, port, into.data(), into.size()), 100);
    EXPECT_EQ(inbox.Take(host, port, into.data(), into.size()), 0);
    inbox.Close();
    // Two of the five were taken. The rest outlive Close and wait for the next service.
    EXPECT_EQ(inbox.Count(), 3u);
}

TEST(Inbox, AFloodSpreadOverTheAddressesOfANetworkCostsWhatItDoesInAll) {
    constexpr int addresses = 64;
    constexpr int perNetwork = 16;
    Socket listener, player("127.0.9.1");
    std::vector<std::unique_ptr<Socket>> spread;
    for (int address = 1; address <= addresses; ++address)
        spread.push_back(std::make_unique<Socket>(("127.0.8." + std::to_string(address)).c_str()));
    // Each address sends what the player does, but the /24 costs a player's worth for each sixteen of them, so only
    // the first sixteen of theirs go before the player's, which came last.
    Inbox inbox(listener.Handle, DatagramBytes, 4, perNetwork);
    for (int number = 1; number <= addresses; ++number)
        spread[std::size_t(number - 1)]->Send(listener, 's', number, 100);
    player.Send(listener, 'p', 1, 100);
    inbox.Gather();
    const std::vector<std::string> taken = TakeAll(inbox);
    ASSERT_EQ(taken.size(), std::size_t(addresses + 1));
    // The network's sixteenth datagram brings its cost to 16 * 100 / 16 = 100, level with the
    // player's, and the seventeenth to 106.25. Sixteen therefore fill places 0 to 15, and p1
    // stands at 16.
    EXPECT_EQ(std::ranges::find(taken, "p1") - taken.begin(), perNetwork);
}

TEST(Inbox, WhenFullDropsWhatCostsMostAndWhatIsLongerThanADatagram) {
    Socket listener, flood, player;
    Inbox inbox(listener.Handle, DatagramBytes, 4, 16);
    int sent = 0;
    // Gathers after every thousand, so that the socket's buffer need not hold the whole flood. In
    // all, 100 more are sent than the inbox keeps.
    while (sent < int(Inbox::MostWaiting) + 100) {
        for (int batch = 0; batch < 1000 && sent < int(Inbox::MostWaiting) + 100; ++batch)
            flood.Send(listener, 'f', ++sent % 100, 200);
        inbox.Gather();
    }
    EXPECT_EQ(inbox.Count(), Inbox::MostWaiting);
    // The player has cost less than the flood, so p1 takes the place of a flood datagram and the
    // count stays the same. The next one is a byte too long and must not appear at all.
    player.Send(listener, 'p', 1, 100);
    player.Send(listener, 'p', 2, DatagramBytes + 1);
    inbox.Gather();
    EXPECT_EQ(inbox.Count(), Inbox::MostWaiting);
    const std::vector<std::string> taken = TakeAll(inbox);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.front(), "p1");
    EXPECT_EQ(std::ranges::count(taken, "p2"), 0);
}
