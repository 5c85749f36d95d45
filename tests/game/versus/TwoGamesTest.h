#pragma once

#include "game/versus/VersusTest.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

/// Two games in a process each, on one relay. The test's body runs in both, and fails if it fails in either.
class TwoGamesTest : public VersusTest {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        std::fflush(nullptr);
        ASSERT_GE(Twin = fork(), 0);
        Line = ends[IsFirst()];
        close(ends[!IsFirst()]);
        if (IsFirst())
            return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Launch.DataDir += "-second";
        Launch.ConfigFile += "-second";
        Launch.Seed = 2;
    }

    void TearDown() override {
        if (!IsFirst()) {
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            std::fflush(nullptr);
            _exit(HasFailure());
        }
        // Whatever the twin is still waiting to hear, it will not.
        shutdown(Line, SHUT_WR);
        int status = 0;
        if (Twin > 0 && waitpid(Twin, &status, 0) == Twin) {
            EXPECT_EQ(status, 0) << "the second game failed";
        }
    }

    /// Game time runs on while this game waits for the other, as it does for a player.
    bool MeetInGameTime = false;

    /// The first game is the process that the test began in. It alone can kill the relay or the second.
    bool IsFirst() const { return Twin != 0; }

    /// Waits until the other game has come this far too, and swaps a text with it.
    std::string Meet(const std::string& said = "here") {
        send(Line, said.data(), said.size(), MSG_NOSIGNAL);
        ssize_t size = -1;
        const auto hasSpoken = [&] {
            return size >= 0 || (size = recv(Line, nullptr, 0, MSG_DONTWAIT | MSG_PEEK | MSG_TRUNC)) >= 0;
        };
        if (!(MeetInGameTime ? RunUntilReally(hasSpoken, Patience) : Await(hasSpoken)) || size == 0)
            throw std::runtime_error("the other game has given up");
        std::string heard(std::size_t(size), '\0');
        recv(Line, heard.data(), heard.size(), 0);
        return heard;
    }

    /// Meets the second game for the last time.
    void KillSecond() {
        if (!IsFirst()) {
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            std::fflush(nullptr);
            Meet(HasFailure() ? "failed" : "sound");
            pause();
        }
        EXPECT_EQ(Meet(), "sound");
        kill(Twin, SIGKILL);
        waitpid(std::exchange(Twin, -1), nullptr, 0);
    }

    /// Brings both to the matched screen. The master is whoever searches first.
    void Pair(bool asMaster, int anteId = 1) {
        Meet();
        if (asMaster)
            Search(anteId);
        Meet();
        if (!asMaster)
            Search(anteId);
        ASSERT_TRUE(Await([] { return FindUi("MatchedMenu") != nullptr; }));
        Meet();
    }

    /// From the matched screen to the first moment of the run.
    void Start() {
        ASSERT_TRUE(RunUntilReally(Settings::IsGameplay, Patience));
        ASSERT_TRUE(Await(Opponent));
        Meet();
    }

    /// One player is knocked out, and both see the countdown begin.
    void Fall(bool here) {
        if (here)
            Player::ForceKnockout("Test");
        ASSERT_TRUE(Await([] { return Shown("TimeLeft") == "5"; }));
        Meet();
    }

private:
    pid_t Twin = -1;
    int Line = -1;
};
