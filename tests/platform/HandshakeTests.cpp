#include "platform/multiplayer/wire/Transport.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <set>
#include <thread>

using namespace Wire;
using namespace std::chrono_literals;

namespace {

/// A caller who writes its datagrams by hand, from any loopback address.
class Stranger {
public:
    explicit Stranger(std::uint32_t host) : Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(host)}};
        EXPECT_EQ(bind(Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Stranger() { close(Socket); }

    void Send(int port, const Bytes& datagram) const {
        const sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(Loopback)}};
        sendto(Socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    /// What arrives until nothing has for a while, with the listener polled meanwhile.
    std::vector<Bytes> Hear(Transport& listening, PeerListener& listener) const {
        std::vector<Bytes> heard;
        for (auto quiet = std::chrono::steady_clock::now() + 100ms; std::chrono::steady_clock::now() < quiet;) {
            listening.Poll(listener, 5ms);
            Bytes datagram(2048);
            const ssize_t size = recv(Socket, datagram.data(), datagram.size(), MSG_DONTWAIT);
            if (size < 0)
                continue;
            datagram.resize(std::size_t(size));
            heard.push_back(std::move(datagram));
            quiet = std::chrono::steady_clock::now() + 100ms;
        }
        return heard;
    }

private:
    int Socket;
};

struct Ears final : PeerListener {
    void OnConnect(PeerId, Address from, int) override { Connected.push_back(from.Host); }
    void OnMessage(PeerId, ByteView) override {}
    void OnDisconnect(PeerId, DisconnectCause cause) override { Ended.push_back(cause); }

    std::vector<std::uint32_t> Connected;
    std::vector<DisconnectCause> Ended;
};

class Handshaking : public testing::Test {
protected:
    static constexpr int Places = 256;

    /// Connections that the listener began to set up for the stranger: those that it went on to address.
    static std::set<int> Begun(const std::vector<Bytes>& heard) {
        std::set<int> connections;
        for (const Bytes& datagram : heard)
            if (!Handshake::ReadRetry(datagram))
                connections.insert((datagram[0] << 8 | datagram[1]) & 0xFFF);
        return connections;
    }

    /// Asks for `count` connections from each and echoes the cookies that come back, but goes no further. Returns how
    /// many connections were begun.
    std::size_t EchoCookies(const std::vector<std::uint32_t>& hosts, int count, int firstIndex = 0) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        for (const std::uint32_t host : hosts) {
            const Stranger& stranger = *strangers.emplace_back(std::make_unique<Stranger>(host));
            for (int index = firstIndex; index < firstIndex + count; ++index)
                stranger.Send(Port(), Handshake::Write(Handshake::Connect{std::uint16_t(index), 7u + index, Version}));
        }
        for (const auto& stranger : strangers)
            for (const Bytes& datagram : stranger->Hear(*Listening, Listener))
                if (const auto retry = Handshake::ReadRetry(datagram))
                    stranger->Send(Port(),
                                   Handshake::Write(Handshake::Connect{retry->PeerIndex, retry->Cookie, Version}));
        std::size_t begun = 0;
        for (const auto& stranger : strangers)
            begun += Begun(stranger->Hear(*Listening, Listener)).size();
        return begun;
    }

    /// A game's own connection, polled with the listener until it has got an answer.
    std::optional<DisconnectCause> Call(int version = Version) {
        const auto caller = Transport::Open();
        Ears callerEars;
        caller->Connect({Loopback, Port()}, version);
        for (const auto end = std::chrono::steady_clock::now() + 5s;
             callerEars.Connected.empty() && callerEars.Ended.empty() && std::chrono::steady_clock::now() < end;) {
            caller->Poll(callerEars, 1ms);
            Listening->Poll(Listener, 1ms);
        }
        EXPECT_EQ(callerEars.Connected.size() + callerEars.Ended.size(), 1u);
        // The listener hears of it once its own last word has been acknowledged.
        for (int round = 0; round < 50; ++round) {
            caller->Poll(callerEars, 1ms);
            Listening->Poll(Listener, 1ms);
        }
        return callerEars.Ended.empty() ? std::nullopt : std::optional(callerEars.Ended[0]);
    }

    int Port() const { return Listening->LocalAddress().Port; }

    std::unique_ptr<Transport> Listening = Transport::Listen({Loopback, 0}, Places, Places / 2);
    Ears Listener;
};

TEST_F(Handshaking, AFloodThatCannotEchoTheCookieIsKeptNowhere) {
    const Stranger spoofer(0x7f000002);
    std::vector<Bytes> heard;
    // In portions, so that the answers fit the stranger's socket.
    for (int index = 0; index < 2 * Places;) {
        for (const int end = index + 64; index < end; ++index)
            spoofer.Send(Port(), Handshake::Write(Handshake::Connect{std::uint16_t(index), 1000u + index, Version}));
        std::ranges::move(spoofer.Hear(*Listening, Listener), std::back_inserter(heard));
    }
    ASSERT_EQ(heard.size(), std::size_t(2 * Places));
    for (const Bytes& datagram : heard) {
        const auto retry = Handshake::ReadRetry(datagram);
        ASSERT_TRUE(retry) << datagram.size() << " bytes that are not a retry";
        EXPECT_EQ(retry->EchoedId, 1000u + retry->PeerIndex);
    }

    EXPECT_EQ(Call(), std::nullopt);
    EXPECT_EQ(Listener.Connected, std::vector{Loopback});
}

TEST_F(Handshaking, EchoedCookiesGetFewPlacesForEachAddressAndBlockAndOnlyForAWhile) {
    constexpr std::uint32_t first = 0x7f000002;
    EXPECT_EQ(EchoCookies({first}, 10), std::size_t(Strangers::PerAddress));
    EXPECT_EQ(EchoCookies({0x7f000003, 0x7f000004, 0x7f000005, 0x7f000006, 0x7f000007}, Strangers::PerAddress),
              std::size_t(Strangers::PerBlock - Strangers::PerAddress));
    EXPECT_EQ(EchoCookies({0x7f000102}, 1), 1u) << "another block";
    EXPECT_EQ(Call(), std::nullopt) << "127.0.0.1 counts only towards the whole";

    const auto end = std::chrono::steady_clock::now() + Transport::HalfOpenPatience + 500ms;
    while (std::chrono::steady_clock::now() < end)
        Listening->Poll(Listener, 10ms);
    EXPECT_EQ(EchoCookies({first}, 10, 100), std::size_t(Strangers::PerAddress));
    EXPECT_EQ(Listener.Connected, std::vector{Loopback});
}

TEST_F(Handshaking, ACallerOfAnotherVersionIsToldSoWithoutAPlace) {
    EXPECT_EQ(Call(Version + 1), DisconnectCause::WrongVersion);
    EXPECT_EQ(Call(Version - 1), DisconnectCause::WrongVersion);
    EXPECT_TRUE(Listener.Connected.empty());
    EXPECT_EQ(Call(), std::nullopt);
}

} // namespace
